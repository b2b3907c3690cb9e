#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "frame/DataManager.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "support/TempDir.hpp"
#include "town/TownGame.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "town/discovery/DiscoveryManager.hpp"
#include "town/discovery/ui/DiscoveryCommonTabView.hpp"
#include "town/discovery/ui/DiscoveryHeroTabView.hpp"
#include "town/discovery/ui/DiscoveryView.hpp"

using namespace dunmere;
using board::ItemId;
using town::discovery::DiscoveryHeroManager;
using town::discovery::DiscoveryManager;
using town::discovery::HeroData;
using town::discovery::HeroState;
using town::discovery::ui::DiscoveryCommonTabView;
using town::discovery::ui::DiscoveryHeroTabView;
using town::discovery::ui::DiscoveryItemInfo;
using town::discovery::ui::DiscoveryTabType;
using town::discovery::ui::DiscoveryView;
using town::testing::TownGame;

namespace {

// The sample content's hero, the chain of its hero chest, and chains of the two item tabs.
constexpr int32_t HERO = 6;
constexpr ItemId HERO_CHEST{211, 1};
constexpr ItemId CHERRIES{17, 6};
constexpr ItemId FISHING_BOAT_3{52, 3};

enum class Hero { None, Waiting, Ready };

frame::ui::HomeView& Home() { return *frame::ui::MainUIManager::Instance()->GetView<frame::ui::HomeView>(); }
DiscoveryView& View() { return *DiscoveryView::Instance(); }
bool HomeBadge() { return Home().IsRewardClaimPending(); }
bool TabBadge(DiscoveryTabType type) { return View().GetTab(type)->notificationIcon.Get()->activeSelf(); }

// Claims every item reward waiting (the start layout's and the default items'), for a clean slate.
void ClaimEverything() {
    auto& items = *DiscoveryManager::Instance();
    const auto waiting = items.UnClaimedItem();
    for (const auto& [category, tiers] : waiting)
        for (int tier : tiers) items.AddRewardClaim(category, tier);
}

// The hero as unlocked by a served order, its reward due in a minute or a minute ago.
void UnlockHero(Hero hero) {
    if (hero == Hero::None) return;
    auto& heroes = *DiscoveryHeroManager::Instance();
    HeroData record;
    record.characterId = HERO;
    record.isHeroDiscover = true;
    record.heroState = HeroState::Unlocked;
    const auto minute = platform::TimeSpan::FromMinutes(1);
    record.rewardGiveTime = frame::TimeManager::Now() + (hero == Hero::Ready ? -minute : minute);
    heroes.playerData.heroData.push_back(record);
    heroes.SaveData();
}

void OpenFromHome(TownGame& town) {
    engine::ui::LayoutRebuilder::RebuildPending();
    town.game.Tap(Home().discoveryButton.Get()->gameObject());
    ASSERT_TRUE(town.game.StepUntil([] { return View().canHide; }, 120));
    // The tab's automatic scroll starts 0.2 s after the screen opens.
    town.game.Step(60);
}

DiscoveryItemInfo& Cell(DiscoveryTabType type, ItemId id) {
    for (const auto& row : static_cast<DiscoveryCommonTabView*>(View().GetTab(type))->itemContainerViews)
        if (row.Get()->categoryId == id.categoryId) return *row.Get()->allItemInfo.at(size_t(id.tier - 1)).Get();
    throw std::runtime_error("no row of category " + std::to_string(id.categoryId));
}

struct BadgeCase {
    const char* name;
    std::vector<ItemId> made;  // made on the board after every earlier reward was claimed
    Hero hero;
    bool home, heroTab, itemTab, sourceTab;
    DiscoveryTabType opensOn;
};

class CollectionBadges : public testing::TestWithParam<BadgeCase> {};

// The home badge is lit while any tab has something to claim, whichever tab was refreshed last; the
// screen opens on the first tab that has something (the hero tab when none has).
TEST_P(CollectionBadges, HomeBadgeIsLitWhileAnyTabHasSomethingToClaim) {
    const BadgeCase& c = GetParam();
    TownGame town;
    ASSERT_TRUE(town.EnterTown());
    ClaimEverything();
    for (const ItemId& id : c.made) DiscoveryManager::Instance()->AddToDiscovery(id);
    UnlockHero(c.hero);
    // A hero's reward is noticed at the next tick of the clock.
    town.game.Step(70);
    EXPECT_EQ(HomeBadge(), c.home) << "before the screen opened";

    OpenFromHome(town);
    EXPECT_EQ(View().CurrentTabView(), View().GetTab(c.opensOn));
    EXPECT_EQ(TabBadge(DiscoveryTabType::Hero), c.heroTab);
    EXPECT_EQ(TabBadge(DiscoveryTabType::Currency), c.itemTab);
    EXPECT_EQ(TabBadge(DiscoveryTabType::Source_Items), c.sourceTab);
    EXPECT_EQ(HomeBadge(), c.home) << "after every tab was refreshed";
}

INSTANTIATE_TEST_SUITE_P(
    Discovery, CollectionBadges,
    testing::Values(
        BadgeCase{"NothingToClaim", {}, Hero::None, false, false, false, false, DiscoveryTabType::Hero},
        BadgeCase{"HeroStillWaiting", {}, Hero::Waiting, false, false, false, false, DiscoveryTabType::Hero},
        BadgeCase{"ItemInTheFirstItemTab", {CHERRIES}, Hero::None, true, false, true, false, DiscoveryTabType::Currency},
        BadgeCase{"ItemInTheSecondItemTabOnly", {FISHING_BOAT_3}, Hero::None, true, false, false, true,
                  DiscoveryTabType::Source_Items},
        BadgeCase{"HeroRewardReady", {}, Hero::Ready, true, true, false, false, DiscoveryTabType::Hero},
        BadgeCase{"HeroChestInTheHerosChain", {HERO_CHEST}, Hero::None, true, true, false, false, DiscoveryTabType::Hero},
        BadgeCase{"EveryTab", {CHERRIES, FISHING_BOAT_3}, Hero::Ready, true, true, true, true, DiscoveryTabType::Hero}),
    [](const testing::TestParamInfo<BadgeCase>& row) { return std::string(row.param.name); });

// Tapping a gift box pays the collection reward once, through the real input from the home screen, and
// the claim is still there after a restart.
TEST(CollectionClaims, AnItemRewardIsPaidOnceAndStaysClaimedAfterARestart) {
    support::TempDir data;
    int gemsAfterClaim = 0;
    {
        TownGame town(data.Path());
        ASSERT_TRUE(town.EnterTown());
        ClaimEverything();
        DiscoveryManager::Instance()->AddToDiscovery(CHERRIES);
        OpenFromHome(town);
        ASSERT_EQ(View().CurrentTabView(), View().GetTab(DiscoveryTabType::Currency));
        DiscoveryItemInfo& cell = Cell(DiscoveryTabType::Currency, CHERRIES);
        ASSERT_TRUE(cell.giftBoxGO.Get()->activeInHierarchy());
        engine::GameObject& giftBox = *cell.giftBoxGO.Get();
        const int gems = frame::DataManager::Gems()->Value();
        const int reward = DiscoveryManager::DiscoverItemReward().quantity;
        ASSERT_GT(reward, 0);
        town.game.Tap(giftBox);
        town.game.Tap(giftBox);
        town.game.Step(30);
        EXPECT_EQ(frame::DataManager::Gems()->Value(), gems + reward);
        cell.OnItemClick();
        EXPECT_EQ(frame::DataManager::Gems()->Value(), gems + reward) << "a claimed gift box pays once";
        EXPECT_FALSE(cell.giftBoxGO.Get()->activeSelf());
        EXPECT_TRUE(cell.itemImage.Get()->gameObject().activeSelf());
        EXPECT_FALSE(HomeBadge());
        EXPECT_FALSE(TabBadge(DiscoveryTabType::Currency));
        gemsAfterClaim = frame::DataManager::Gems()->Value();
        town.game.Step(2);
    }
    TownGame restarted(data.Path());
    ASSERT_TRUE(restarted.EnterTown());
    EXPECT_TRUE(DiscoveryManager::Instance()->IsItemRewardClaimed(CHERRIES));
    EXPECT_TRUE(DiscoveryManager::Instance()->IsDiscoveredItemClaim(CHERRIES));
    EXPECT_EQ(frame::DataManager::Gems()->Value(), gemsAfterClaim);
    ClaimEverything();
    OpenFromHome(restarted);
    restarted.game.Tap(*View().gameObject().FindChild("Panel/TabBar/TabItems"));
    restarted.game.Step(30);
    DiscoveryItemInfo& cell = Cell(DiscoveryTabType::Currency, CHERRIES);
    EXPECT_FALSE(cell.giftBoxGO.Get()->activeSelf());
    EXPECT_TRUE(cell.itemImage.Get()->gameObject().activeInHierarchy());
}

// A ready hero's reward is claimed at its card; the next wait starts, and a restart keeps it waiting.
TEST(CollectionClaims, AHeroRewardIsPaidOnceAndItsNextWaitSurvivesARestart) {
    support::TempDir data;
    int coinsAfterClaim = 0;
    platform::DateTime nextReward;
    {
        TownGame town(data.Path());
        ASSERT_TRUE(town.EnterTown());
        ClaimEverything();
        UnlockHero(Hero::Ready);
        OpenFromHome(town);
        ASSERT_EQ(View().CurrentTabView(), View().GetTab(DiscoveryTabType::Hero));
        auto& card = *static_cast<DiscoveryHeroTabView*>(View().GetTab(DiscoveryTabType::Hero))->heroCardViews.at(0).Get();
        auto& face = *card._discoveryHeroUnlockView.Get();
        ASSERT_TRUE(face.gameObject().activeInHierarchy());
        engine::GameObject& claim = *face._claimButton.Get();
        ASSERT_TRUE(claim.activeInHierarchy());
        const int coins = frame::DataManager::Coin()->Value();
        town.game.Tap(claim);
        town.game.Tap(claim);
        town.game.Step(30);
        const auto* hero = DiscoveryHeroManager::Instance()->GetHeroData(HERO);
        EXPECT_EQ(frame::DataManager::Coin()->Value(), coins + hero->baseReward->Quantity());
        face.OnClaimButtonClick();
        EXPECT_EQ(frame::DataManager::Coin()->Value(), coins + hero->baseReward->Quantity()) << "one claim pays once";
        const HeroData& record = *DiscoveryHeroManager::Instance()->GetPlayerHeroData(HERO);
        EXPECT_FALSE(record.isAbleToCaimReward);
        EXPECT_NEAR((record.rewardGiveTime - frame::TimeManager::Now()).TotalMinutes(), hero->rewardInMinute, 0.1);
        EXPECT_FALSE(HomeBadge());
        coinsAfterClaim = frame::DataManager::Coin()->Value();
        nextReward = record.rewardGiveTime;
        town.game.Step(2);
    }
    TownGame restarted(data.Path());
    ASSERT_TRUE(restarted.EnterTown());
    const HeroData& record = *DiscoveryHeroManager::Instance()->GetPlayerHeroData(HERO);
    EXPECT_FALSE(record.isAbleToCaimReward);
    EXPECT_EQ(record.rewardGiveTime, nextReward);
    EXPECT_EQ(frame::DataManager::Coin()->Value(), coinsAfterClaim);
}

}  // namespace
