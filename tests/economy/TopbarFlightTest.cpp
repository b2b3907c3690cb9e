// The top bar and the reward flights in the real game: gains are shown when their icons land, and the
// counters always end at the stored values.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "economy/RewardKinds.hpp"
#include "economy/chests/ChestManager.hpp"
#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "economy/ui/EconomyPopups.hpp"
#include "economy/ui/RewardItemAnimation.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/Transform.hpp"
#include "economy/ui/TopbarView.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/DataManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "platform/analytics/EventSink.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include "town/discovery/ui/DiscoveryView.hpp"
#include "economy/EconomyGame.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using economy::ui::CurrencyAnimationRevamp;
using economy::ui::TopbarView;
using economy::ui::VFXViewRevamp;

namespace {

struct Game : support::EconomyGame {
    static int Shown(const engine::Ref<engine::ui::Text>& text) { return std::stoi(text->text()); }
    // Credits the amount, then flies it from the middle of the screen, as every giver does.
    void Earn(int currencyId, int amount) {
        frame::DataManager::Instance()->AddCurrency(currencyId, amount);
        economy::CurrencyRewardData(currencyId, amount).PlayAnimation(&vfx->transform(), true);
    }
    bool StepUntilLanded(int maxFrames = 600) {
        return harness.StepUntil([&] {
            for (int id = 2; id <= 5; ++id)
                if (vfx->AnimationOf(id)->IsAnimationInProgress()) return false;
            return true;
        }, maxFrames);
    }
};

TEST(TopbarFlights, CoinsShowWhenTheirIconsLandAndEndExactlyAtTheStoredValue) {
    Game game;
    const int before = frame::DataManager::Coin()->Value();
    game.Earn(4, 50);
    CurrencyAnimationRevamp& coins = *game.vfx->CoinAnimation();
    EXPECT_EQ(coins.FlyersInFlight(), 6u);
    game.harness.Step(10);  // the icons are still on their way
    EXPECT_EQ(Game::Shown(game.bar->coinCountText), before);
    EXPECT_EQ(game.bar->pendingCoins, 0);

    ASSERT_TRUE(game.harness.StepUntil([&] { return game.bar->pendingCoins > 0; }));
    EXPECT_EQ(game.bar->pendingCoins, 50);  // the whole amount, reported by the first landing
    ASSERT_TRUE(game.StepUntilLanded());
    EXPECT_EQ(game.bar->pendingCoins, 0);
    EXPECT_EQ(game.bar->coins, before + 50);
    game.harness.Step(60);  // the roll started by the first landing has ended
    EXPECT_EQ(Game::Shown(game.bar->coinCountText), before + 50);
}

// A spend while the gain is still flying must never leave the counter showing more than is stored.
TEST(TopbarFlights, ASpendLandingMidFlightEndsAtTheStoredValue) {
    struct Row {
        const char* name;
        int currencyId;
        std::function<engine::Ref<engine::ui::Text>&(TopbarView&)> text;
    };
    const Row rows[] = {
        {"coins", 4, [](TopbarView& b) -> engine::Ref<engine::ui::Text>& { return b.coinCountText; }},
        {"gems", 5, [](TopbarView& b) -> engine::Ref<engine::ui::Text>& { return b.gemsText; }},
        {"energy", 3, [](TopbarView& b) -> engine::Ref<engine::ui::Text>& { return b.energyCountText; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Game game;
        economy::Currency* currency = frame::DataManager::Instance()->CurrencyById(row.currencyId);
        game.Earn(row.currencyId, 30);
        // Mid-flight: after the first landing for one spend, before it for another.
        game.harness.StepUntil([&] { return game.bar->pendingCoins + game.bar->pendingGems + game.bar->pendingEnergy > 0; });
        bool spent = false;
        frame::DataManager::Instance()->Subtract(row.currencyId, 7, [&] { spent = true; });
        EXPECT_TRUE(spent);
        game.harness.Step(2);
        frame::DataManager::Instance()->Subtract(row.currencyId, 5);
        ASSERT_TRUE(game.StepUntilLanded());
        game.harness.Step(60);
        EXPECT_EQ(Game::Shown(row.text(*game.bar)), currency->Value());
    }
}

// Switching the effects view off mid-way must not lose a gain: every icon lands at once and the counter
// shows the stored value.
TEST(TopbarFlights, FlightsSettleWhenTheirViewGoesAway) {
    Game game;
    game.Earn(4, 40);
    game.Earn(5, 9);
    game.harness.Step(3);
    game.vfx->gameObject().SetActive(false);
    for (int id = 2; id <= 5; ++id) EXPECT_FALSE(game.vfx->AnimationOf(id)->IsAnimationInProgress()) << id;
    EXPECT_EQ(game.bar->pendingCoins, 0);
    EXPECT_EQ(game.bar->pendingGems, 0);
    game.harness.Step(60);
    EXPECT_EQ(Game::Shown(game.bar->coinCountText), frame::DataManager::Coin()->Value());
    EXPECT_EQ(Game::Shown(game.bar->gemsText), frame::DataManager::Gems()->Value());

    // Played while the view is off, a gain is shown at once.
    game.Earn(4, 12);
    EXPECT_EQ(game.bar->coins, frame::DataManager::Coin()->Value());
    game.vfx->gameObject().SetActive(true);
}

TEST(TopbarFlights, OverlappingFlightsReportEachStartAndOneEnd) {
    Game game;
    int starts = 0, ends = 0;
    CurrencyAnimationRevamp& coins = *game.vfx->CoinAnimation();
    coins.RegisterAnimationEvents([&](int) { ++starts; }, [&] { ++ends; });
    economy::CurrencyRewardData(4, 25).PlayAnimation(&game.vfx->transform(), true);
    game.harness.Step(2);
    economy::CurrencyRewardData(4, 0).PlayAnimation(&game.vfx->transform(), true);  // one icon
    EXPECT_EQ(coins.FlyersInFlight(), 7u);
    ASSERT_TRUE(game.StepUntilLanded());
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1);
}

size_t InTheAir(VFXViewRevamp& vfx) {
    size_t n = 0;
    for (int id = 2; id <= 5; ++id) n += vfx.AnimationOf(id)->FlyersInFlight();
    return n;
}

// The town opens the level-up popup after a level was reached: it shows the level reached and its
// rewards (already paid), reports their collection to the publisher, and its button flies them once
// however often it is pressed.
TEST(EconomyPopups, LevelUpShowsTheLevelReachedAndFliesItsRewardsOnce) {
    Game game;
    struct Sink {
        std::shared_ptr<platform::analytics::MemoryEventSink> lines = std::make_shared<platform::analytics::MemoryEventSink>();
        Sink() { platform::analytics::SetSink(lines); }
        ~Sink() { platform::analytics::SetSink(nullptr); }
    } sink;
    auto* popup = frame::ui::MainUIManager::Instance()->GetView<economy::ui::LevelUpView>();
    const int coinsBefore = frame::DataManager::Coin()->Value();
    frame::DataManager::XP()->Add(frame::DataManager::XP()->TergetXp());
    const int level = frame::DataManager::Level()->Value();
    EXPECT_GT(frame::DataManager::Coin()->Value(), coinsBefore);  // paid when the level was stored
    EXPECT_TRUE(game.bar->isLevelUp);
    game.bar->CheckLevelUp();
    EXPECT_FALSE(game.bar->isLevelUp);
    ASSERT_TRUE(game.harness.StepUntil([&] { return popup->IsActive() && popup->canHide; }));
    EXPECT_EQ(popup->levelText->text(), std::to_string(level + 1));
    EXPECT_EQ(popup->levelAchievedText->text(), "LEVEL " + std::to_string(level + 1));
    EXPECT_FALSE(popup->xpLevelReward.rewards.empty());
    const auto& published = sink.lines->Lines(services::PUBLISHER_EVENTS);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]["event"], "collect");
    EXPECT_EQ(published[0]["parameters"]["ui_name"], "levelup_view");
    const auto& played = game.harness.audio().played;
    EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const auto& p) { return p.eventName == "event:/SFX/LevelUp"; }));
    popup->OnWellDoneClick();
    const size_t flying = InTheAir(*game.vfx);
    EXPECT_GT(flying, 0u);
    popup->OnWellDoneClick();
    EXPECT_EQ(InTheAir(*game.vfx), flying);
    ASSERT_TRUE(game.StepUntilLanded());
    game.harness.Step(60);
    EXPECT_EQ(Game::Shown(game.bar->coinCountText), frame::DataManager::Coin()->Value());
}

// Two chests opened together: the second chest's popup opens when the first has hidden.
TEST(EconomyPopups, OpenedChestsAreShownOneAfterAnother) {
    Game game;
    auto* popup = frame::ui::MainUIManager::Instance()->GetView<economy::ui::ChestRewardClaimView>();
    auto* chests = economy::chests::ChestManager::Instance();
    ASSERT_TRUE(chests);
    economy::CurrencyChestRewardData(2, {110, 1}).GiveReward();
    ASSERT_EQ(chests->pendingChestsClaim.size(), 2u);
    chests->PlayChestClaimAnimation();
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(game.harness.StepUntil([&] { return popup->IsActive() && popup->claimButton->interactable; }));
        EXPECT_EQ(chests->pendingChestsClaim.size(), size_t(1 - shown));
        popup->OnClaimClick();
        ASSERT_TRUE(game.harness.StepUntil([&] { return !popup->IsActive() || chests->pendingChestsClaim.empty(); }));
    }
    ASSERT_TRUE(game.StepUntilLanded());
    game.harness.Step(60);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(Game::Shown(game.bar->coinCountText), frame::DataManager::Coin()->Value());
    EXPECT_EQ(Game::Shown(game.bar->gemsText), frame::DataManager::Gems()->Value());
}

// The collection screen is one that a chest's popup opens over instead of waiting for it to close.
TEST(EconomyPopups, AChestOpenedOverTheCollectionShowsItsPopupAtOnce) {
    Game game;
    auto* collection = town::discovery::ui::DiscoveryView::Instance();
    ASSERT_NE(collection, nullptr);
    collection->Show();
    ASSERT_TRUE(game.harness.StepUntil([&] { return collection->IsActive() && collection->canHide; }));
    auto* popup = frame::ui::MainUIManager::Instance()->GetView<economy::ui::ChestRewardClaimView>();
    economy::CurrencyChestRewardData(1, {110, 1}).GiveReward();
    economy::chests::ChestManager::Instance()->PlayChestClaimAnimation();
    ASSERT_TRUE(game.harness.StepUntil([&] { return popup->IsActive(); }, 60));
    EXPECT_TRUE(collection->IsActive());
}

// However many rewards a chest gave, the popup shows them side by side around its middle.
TEST(EconomyPopups, TheChestPopupCentresTheRewardsItShows) {
    Game game;
    auto* popup = frame::ui::MainUIManager::Instance()->GetView<economy::ui::ChestRewardClaimView>();
    auto centreX = [](engine::GameObject& g) {
        const auto corners = engine::ui::RectTransform::Of(g)->GetWorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    };
    for (int count : {1, 2, 3, 4}) {
        SCOPED_TRACE(count);
        economy::chests::PendingChest chest;
        for (int i = 0; i < count; ++i) chest.rewards.push_back(std::make_shared<economy::CurrencyRewardData>(1, 10 + i));
        popup->Show(chest, {});
        ASSERT_TRUE(game.harness.StepUntil([&] { return popup->canHide; }, 120));
        engine::ui::LayoutRebuilder::RebuildPending();  // as the canvas does before it draws
        float sum = 0, left = 1e9f, right = -1e9f;
        int shown = 0;
        for (const auto& view : popup->rewardViews.views) {
            if (!view->gameObject().activeSelf()) continue;
            const float x = centreX(view->gameObject());
            sum += x;
            left = std::min(left, x);
            right = std::max(right, x);
            ++shown;
        }
        ASSERT_EQ(shown, count);
        const float middle = centreX(*popup->rewardViews.views[0]->gameObject().parent());
        EXPECT_NEAR(sum / float(count), middle, 0.01f);
        if (count > 1) {
            EXPECT_GT(right - left, 0.f);  // side by side, not on top of each other
        }
        popup->OnClaimClick();
        ASSERT_TRUE(game.harness.StepUntil([&] { return !popup->IsActive(); }, 120));
    }
}

// The level on the bar is a button: tapped, it opens the level popup with the XP progress and what the
// next level will pay.
TEST(EconomyPopups, TappingTheLevelOpensThePlayerLevelPopup) {
    Game game;
    frame::DataManager::XP()->Add(3);
    auto* popup = frame::ui::MainUIManager::Instance()->GetView<economy::ui::PlayerLevelView>();
    engine::GameObject* open = nullptr;
    for (auto* t : game.bar->gameObject().GetComponentsInChildren<engine::ui::Button>())
        if (t->gameObject().name() == "Open") open = &t->gameObject();
    ASSERT_TRUE(open);
    game.harness.Tap(*open);
    ASSERT_TRUE(game.harness.StepUntil([&] { return popup->IsActive(); }, 60));
    const auto* xp = frame::DataManager::XP();
    EXPECT_EQ(popup->levelText->text(), std::to_string(frame::DataManager::Level()->DisplayValue()));
    EXPECT_EQ(popup->xpStatsText->text(), std::to_string(xp->Value()) + "/" + std::to_string(xp->TergetXp()));
    EXPECT_FALSE(popup->unlockRewards.rewards.empty());
}

// Coins paid in the town leave the coin counter for what they pay for, one icon per coin up to six, and
// each arrival pulses the target; no other currency flies that way.
TEST(TopbarFlights, PaidCoinsFlyFromTheCounterToTheirTarget) {
    Game game;
    auto& flight = *game.vfx->coinReverseAnimation.Get();
    engine::GameObject* target = engine::ui::CreateUIObject(&game.vfx->gameObject(), "Target");
    int pulses = 0;
    float lastScale = 1;
    game.vfx->PlayReverseCurrencyAnimation(economy::CurrencyRewardData(5, 3), target->transform(), true, true);
    EXPECT_EQ(flight.FlyersInFlight(), 0u);
    game.vfx->PlayReverseCurrencyAnimation(economy::CurrencyRewardData(4, 3), target->transform(), true, false);
    EXPECT_EQ(flight.FlyersInFlight(), 3u);
    ASSERT_TRUE(game.harness.StepUntil([&] {
        const float scale = target->transform().localScale.x;
        if (scale > 1.01f && lastScale <= 1.01f) ++pulses;
        lastScale = scale;
        return !flight.IsAnimationInProgress();
    }));
    game.harness.Step(30);
    EXPECT_GE(pulses, 1);
    EXPECT_FLOAT_EQ(target->transform().localScale.x, 1);
    game.vfx->PlayReverseCurrencyAnimation(economy::CurrencyRewardData(4, 40), target->transform(), true, false);
    EXPECT_EQ(flight.FlyersInFlight(), 6u);
}

}  // namespace
