// The town's heroes: the hero icon over a finished building following the hero's reward on the clock,
// the step that needs a hero, and the popup that greets a hero unlocked by its order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TownGame.hpp"
#include "engine/ui/Image.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/util/Extension.hpp"
#include "orders/OrderServices.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "town/discovery/ui/DiscoveryView.hpp"
#include "town/ui/DiscoveryMetaHeroIcon.hpp"
#include "town/ui/HeroUnlockView.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::town::testing {
namespace {

using discovery::DiscoveryHeroManager;
using platform::TimeSpan;

// The sample town's market stall needs Captain Drell for its last step, and shows him once finished.
constexpr int MARKET = 3;
constexpr int CAPTAIN = 6;
constexpr int GLASS = 203;
constexpr int HERO_REWARD_COINS = 50;

DiscoveryHeroManager& Heroes() { return *DiscoveryHeroManager::Instance(); }

ui::HeroUnlockView& UnlockPopup() { return *frame::ui::MainUIManager::Instance()->GetView<ui::HeroUnlockView>(); }

// Serving an order of the captain unlocks him; the greeting popup that follows is closed.
void UnlockCaptain(TownGame& town) {
    Heroes().OnNewHeroDiscover(CAPTAIN);
    town.game.StepUntil([] { return UnlockPopup().IsActive(); }, 120);
    UnlockPopup().OnContinueClick();
    town.game.StepUntil([] { return TownGame::Settled(); }, 300);
}

// Saves the player's town as the test wants it (level 3 opens the market's row), then starts again.
void SaveMarketAt(const std::filesystem::path& data, int level, int step) {
    TownGame before(data);
    ASSERT_TRUE(before.EnterTown());
    frame::DataManager::Level()->SetValue(3);
    before.Areas().playerData.areaDatas[1].buildingDatas[MARKET] = BuildingPlayerData{MARKET, level, step};
    before.Areas().SaveData();
    Heroes().OnHeroChestDiscover(CAPTAIN);
    before.game.Step(2);
}

ui::DiscoveryMetaHeroIcon& MarketHeroIcon(TownGame& town) {
    auto* finished = dynamic_cast<MaxUpgrade*>(town.Building(MARKET).buildingUpgrades.back().Get());
    return *finished->metaHeroView.Get();
}

// The collection screen is open on its hero tab.
bool HeroTabShown() {
    auto* collection = discovery::ui::DiscoveryView::Instance();
    if (!collection || !collection->IsActive()) return false;
    const auto hero = collection->tabViews.find(discovery::ui::DiscoveryTabType::Hero);
    return hero != collection->tabViews.end() && collection->CurrentTabView() == hero->second.Get();
}

std::string TimerText(ui::DiscoveryMetaHeroIcon& icon) { return icon._runningView.Get()->_timerText.Get()->text(); }

// The hero icon over the finished market, row after row on one game and one clock: what each face shows.
TEST(HeroIcon, FacesFollowTheHeroRewardOnTheClockAndSurviveARestart) {
    support::TempDir data;
    SaveMarketAt(data.Path(), 2, 0);
    struct Row {
        const char* name;
        std::function<void(TownGame&)> act;
        bool running, claimable;
        std::string timer;  // checked while the running face shows; empty: not checked
        int coinsGained;
    };
    const std::vector<Row> rows = {
        {"never seen",
         [](TownGame& t) {
             Heroes().playerData.heroData.clear();
             t.game.Step(61);
         },
         false, false, "", 0},
        // Seen and then unlocked while the town is loaded: the icon follows within a tick.
        {"seen but locked",
         [](TownGame& t) {
             Heroes().OnHeroChestDiscover(CAPTAIN);
             t.game.Step(61);
         },
         false, false, "", 0},
        {"unlocked: the wait runs",
         [](TownGame& t) {
             UnlockCaptain(t);
             // 2 minutes 5 seconds left (the game's clock goes by whole seconds), read at once.
             const TimeSpan left = Heroes().GetPlayerHeroData(CAPTAIN)->rewardGiveTime - frame::TimeManager::Now();
             t.game.clock().Advance(left - TimeSpan::FromSeconds(125));
             MarketHeroIcon(t).OnTimerTick(frame::TimeManager::Now());
             EXPECT_NEAR(MarketHeroIcon(t)._runningView.Get()->_fillImage.Get()->FillAmount, 1 - 2.0833 / 60, 0.001);
         },
         true, false, "2m 5s", 0},
        {"the wait is over", [](TownGame& t) { t.game.clock().Advance(TimeSpan::FromSeconds(126)); t.game.Step(61); }, false,
         true, "", 0},
        {"claimed: the next wait shows at once",
         [](TownGame& t) { MarketHeroIcon(t)._claimableView.Get()->OnClaimClick(); }, true, false, "1h 0m", HERO_REWARD_COINS},
        // A second tap on the claim that has just been paid pays nothing.
        {"claimed twice", [](TownGame& t) { MarketHeroIcon(t)._claimableView.Get()->OnClaimClick(); }, true, false, "",
         HERO_REWARD_COINS},
    };
    int coinsAtStart = 0;
    {
        TownGame town(data.Path());
        ASSERT_TRUE(town.EnterTown());
        coinsAtStart = frame::DataManager::Coin()->Value();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            row.act(town);
            ui::DiscoveryMetaHeroIcon& icon = MarketHeroIcon(town);
            EXPECT_EQ(icon.IsRunningShown(), row.running);
            EXPECT_EQ(icon.IsClaimableShown(), row.claimable);
            if (!row.timer.empty()) {
                EXPECT_EQ(TimerText(icon), row.timer);
            }
            EXPECT_EQ(frame::DataManager::Coin()->Value(), coinsAtStart + row.coinsGained);
        }
        const float fill = MarketHeroIcon(town)._runningView.Get()->_fillImage.Get()->FillAmount;
        EXPECT_NEAR(fill, 0.f, 0.01f) << "a fresh wait has an empty bar";
        // A tap on the countdown opens the collection on its hero tab.
        town.game.Tap(MarketHeroIcon(town)._runningView.Get()->gameObject());
        EXPECT_TRUE(town.game.StepUntil(HeroTabShown, 60));
        town.game.Step(2);
    }
    // After a restart the wait goes on from the saved time; a pause longer than what is left shows the claim
    // at once on resume.
    TownGame restarted(data.Path());
    ASSERT_TRUE(restarted.EnterTown());
    ui::DiscoveryMetaHeroIcon& icon = MarketHeroIcon(restarted);
    EXPECT_TRUE(icon.IsRunningShown());
    EXPECT_FALSE(icon.IsClaimableShown());
    EXPECT_EQ(frame::DataManager::Coin()->Value(), coinsAtStart + HERO_REWARD_COINS);
    const TimeSpan left = Heroes().GetPlayerHeroData(CAPTAIN)->rewardGiveTime - frame::TimeManager::Now();
    EXPECT_GT(left, TimeSpan::FromMinutes(1));
    auto* time = frame::TimeManager::Instance();
    time->HandlePause(true);
    restarted.game.clock().Advance(left + TimeSpan::FromSeconds(1));
    time->HandlePause(false);
    EXPECT_TRUE(icon.IsClaimableShown());
    EXPECT_FALSE(icon.IsRunningShown());
}

// The market's last step needs the captain: with everything else paid for it waits until he is
// unlocked, and the hero is a condition, not a payment.
TEST(HeroCost, AStepThatNeedsAHeroIsPaidOnlyOnceTheHeroIsUnlocked) {
    support::TempDir data;
    SaveMarketAt(data.Path(), 1, 1);
    TownGame town(data.Path());
    ASSERT_TRUE(town.EnterTown());
    frame::DataManager::Coin()->SetValue(500);
    TownGame::SetMaterial(GLASS, 2);
    const auto heroCell = [&town]() -> ui::MetaUpgradeCostView& {
        for (auto& cell : town.Popup().upgradeCostViews)
            if (cell.Get()->costImage.Get()->sprite() == Heroes().GetHeroSprite(CAPTAIN)) return *cell.Get();
        throw std::runtime_error("no cost cell shows the hero");
    };

    town.PayThroughPopup(MARKET, [&] {
        EXPECT_EQ(heroCell().costText.Get()->text(), "0/1");
        EXPECT_FALSE(town.Popup().BuildButton()->activeSelf()) << "only the grey button while the captain is away";
    });
    EXPECT_EQ(town.Building(MARKET).PlayerData()->stepIndex, 1);
    EXPECT_EQ(frame::DataManager::Coin()->Value(), 500);

    UnlockCaptain(town);
    town.PayThroughPopup(MARKET, [&] {
        EXPECT_EQ(heroCell().costText.Get()->text(), "1/1");
        EXPECT_TRUE(town.Popup().BuildButton()->activeSelf());
    });
    EXPECT_EQ(town.Building(MARKET).PlayerData()->level, 2);
    EXPECT_EQ(frame::DataManager::Coin()->Value(), 500 - 110);
    EXPECT_EQ(frame::DataManager::GetMaterialValue(GLASS), 0);
    EXPECT_TRUE(Heroes().IsHeroUnlocked(CAPTAIN)) << "the captain stays";
    town.game.Step(61);
    EXPECT_TRUE(MarketHeroIcon(town).IsRunningShown()) << "the finished market shows its hero";
}

// An order of a seen hero served on the board unlocks him: a second later the greeting popup opens with
// his portrait and starts the hero's tutorial; its way to the town leaves the board for the collection's
// hero tab.
TEST(HeroUnlockView, OpensASecondAfterTheUnlockAndLeadsToTheTown) {
    support::GameHarness game({.tutorials = {tutorial::TutorialType::FreeHeroReward}});
    ASSERT_TRUE(game.BootToBoard());
    Heroes().OnHeroChestDiscover(CAPTAIN);
    orders::services::OnNewHeroDiscover(orders::CharacterId::CaptainDrell);
    game.Step(30);
    ui::HeroUnlockView& popup = UnlockPopup();
    EXPECT_FALSE(popup.IsActive()) << "not before a second";
    ASSERT_TRUE(game.StepUntil([&] { return popup.IsActive(); }, 60));
    EXPECT_EQ(popup.buildingHeroImage.Get()->sprite(), Heroes().GetHeroSprite(CAPTAIN));
    EXPECT_TRUE(tutorial::TutorialManager::Instance()->IsTutorialRunning(tutorial::TutorialType::FreeHeroReward));
    // The tutorial holds the popup's other buttons back; it lets go here, as the player would finish it.
    tutorial::TutorialManager::Instance()->ForceFullyStopTutorial();

    game.Tap(*popup.goToMapButton.Get());
    ASSERT_TRUE(game.StepUntil(HeroTabShown, 900)) << "the town, with the collection open on its hero tab";
    EXPECT_FALSE(popup.IsActive());
    EXPECT_EQ(frame::GameManager::Instance()->gameState, frame::GameState::Meta);
}

}  // namespace
}  // namespace dunmere::town::testing
