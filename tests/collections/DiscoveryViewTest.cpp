#include <gtest/gtest.h>

#include "platform/Json.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "economy/PurchaseButtonController.hpp"
#include "economy/Purchases.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "frame/DataManager.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "support/CaseNames.hpp"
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
using town::discovery::ui::DiscoveryHeroUnlockView;
using town::discovery::ui::DiscoveryItemInfo;
using town::discovery::ui::DiscoveryTabType;
using town::discovery::ui::DiscoveryView;
using town::testing::TownGame;

namespace {

// The chain of the sample hero's chest, and chains of the two item tabs.
constexpr ItemId HERO_CHEST{211, 1};
constexpr ItemId CHERRIES{17, 6};
constexpr ItemId FISHING_BOAT_3{52, 3};

enum class Hero { None, Waiting, Ready };

// The hero of the sample content's hero table.
int32_t HeroId() { return DiscoveryHeroManager::Instance()->heroDataSO.at(0).characterId; }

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

// The hero as unlocked by a served order, its reward due after `wait` or a minute ago.
void UnlockHero(Hero hero, platform::TimeSpan wait = platform::TimeSpan::FromMinutes(1)) {
    if (hero == Hero::None) return;
    auto& heroes = *DiscoveryHeroManager::Instance();
    HeroData record;
    record.characterId = HeroId();
    record.isHeroDiscover = true;
    record.heroState = HeroState::Unlocked;
    record.rewardGiveTime = frame::TimeManager::Now() + (hero == Hero::Ready ? -platform::TimeSpan::FromMinutes(1) : wait);
    heroes.playerData.heroData.push_back(record);
    heroes.SaveData();
}

// A tap at a widget where it is drawn: the layouts waiting for the next draw are laid out first.
void Tap(TownGame& town, const engine::GameObject& widget) {
    engine::ui::LayoutRebuilder::RebuildPending();
    town.game.Tap(widget);
}

void OpenFromHome(TownGame& town) {
    Tap(town, Home().discoveryButton.Get()->gameObject());
    ASSERT_TRUE(town.game.StepUntil([] { return View().canHide; }, 120));
    // The tab's automatic scroll starts 0.2 s after the screen opens.
    town.game.Step(60);
}

DiscoveryHeroUnlockView& HeroFace() {
    auto* tab = static_cast<DiscoveryHeroTabView*>(View().GetTab(DiscoveryTabType::Hero));
    return *tab->heroCardViews.at(0).Get()->_discoveryHeroUnlockView.Get();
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
    support::CaseName{});

// The Sources tab knows the sources, chests and boosters the first board starts with: none of them is a
// question mark, while a tier not made yet still is.
TEST(CollectionSources, TheSourcesOfTheFirstBoardAreNoQuestionMarks) {
    TownGame town;
    ASSERT_TRUE(town.EnterTown());
    OpenFromHome(town);
    Tap(town, *View().gameObject().FindChild("Panel/TabBar/TabSources"));
    town.game.Step(30);
    ASSERT_EQ(View().CurrentTabView(), View().GetTab(DiscoveryTabType::Source_Items));
    for (const ItemId id : {ItemId{51, 1}, ItemId{52, 1}, ItemId{53, 1}, ItemId{54, 1}, ItemId{55, 1}, ItemId{106, 1},
                            ItemId{108, 1}, ItemId{109, 1}, ItemId{110, 1}, ItemId{141, 1}, ItemId{142, 1}, ItemId{501, 1}}) {
        const DiscoveryItemInfo& cell = Cell(DiscoveryTabType::Source_Items, id);
        EXPECT_FALSE(cell.questionMarkGO.Get()->activeSelf()) << id.categoryId << "_" << id.tier;
    }
    EXPECT_TRUE(Cell(DiscoveryTabType::Source_Items, FISHING_BOAT_3).questionMarkGO.Get()->activeSelf());
}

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
        Tap(town, giftBox);
        Tap(town, giftBox);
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
    Tap(restarted, *View().gameObject().FindChild("Panel/TabBar/TabItems"));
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
        DiscoveryHeroUnlockView& face = HeroFace();
        ASSERT_TRUE(face.gameObject().activeInHierarchy());
        EXPECT_FALSE(face._heroName.Get()->text().empty()) << "the story cast names the hero";
        engine::GameObject& claim = *face._claimButton.Get();
        ASSERT_TRUE(claim.activeInHierarchy());
        const int coins = frame::DataManager::Coin()->Value();
        Tap(town, claim);
        Tap(town, claim);
        town.game.Step(30);
        const auto* hero = DiscoveryHeroManager::Instance()->GetHeroData(HeroId());
        EXPECT_EQ(frame::DataManager::Coin()->Value(), coins + hero->baseReward->Quantity());
        face.OnClaimButtonClick();
        EXPECT_EQ(frame::DataManager::Coin()->Value(), coins + hero->baseReward->Quantity()) << "one claim pays once";
        const HeroData& record = *DiscoveryHeroManager::Instance()->GetPlayerHeroData(HeroId());
        EXPECT_FALSE(record.isAbleToCaimReward);
        EXPECT_NEAR((record.rewardGiveTime - frame::TimeManager::Now()).TotalMinutes(), hero->rewardInMinute, 0.1);
        EXPECT_FALSE(HomeBadge());
        coinsAfterClaim = frame::DataManager::Coin()->Value();
        nextReward = record.rewardGiveTime;
        town.game.Step(2);
    }
    TownGame restarted(data.Path());
    ASSERT_TRUE(restarted.EnterTown());
    const HeroData& record = *DiscoveryHeroManager::Instance()->GetPlayerHeroData(HeroId());
    EXPECT_FALSE(record.isAbleToCaimReward);
    EXPECT_EQ(record.rewardGiveTime, nextReward);
    EXPECT_EQ(frame::DataManager::Coin()->Value(), coinsAfterClaim);
}

struct OfferCase {
    const char* name;
    int secondsLeft;
    float skipsBeforeMinutes;
    bool adAvailable;
    float gemsPerMinute;
    bool skips, claim, greyClaim;
    int gems;  // the gem skip's price, when skips are offered
};

class HeroCardOffers : public testing::TestWithParam<OfferCase> {};

// Near the end of the wait the card offers the two skips, or with advertisements off an early claim;
// before that only the grey claim button shows. The gem price rounds the minutes left up.
TEST_P(HeroCardOffers, TheCardOffersWhatTheTimeLeftAllows) {
    const OfferCase& c = GetParam();
    TownGame town;
    ASSERT_TRUE(town.EnterTown());
    ClaimEverything();
    auto& hero = DiscoveryHeroManager::Instance()->heroDataSO.at(0);
    hero.adButtonAvailableBeforeMinutes = c.skipsBeforeMinutes;
    hero.isAdAvailable = c.adAvailable;
    hero.rechargeCostPerMinute = c.gemsPerMinute;
    UnlockHero(Hero::Waiting, platform::TimeSpan::FromSeconds(c.secondsLeft));
    OpenFromHome(town);
    DiscoveryHeroUnlockView& face = HeroFace();
    ASSERT_TRUE(face.gameObject().activeInHierarchy());
    auto* gemSkip = face._buttonController.Get()->GetActiveButton();
    EXPECT_EQ(gemSkip != nullptr, c.skips);
    EXPECT_EQ(face._adButtonController.Get()->GetActiveButton() != nullptr, c.skips);
    EXPECT_EQ(face._claimButton.Get()->activeSelf(), c.claim);
    EXPECT_EQ(face._grayClaimButton.Get()->activeSelf(), c.greyClaim);
    if (c.skips) {
        ASSERT_NE(face.currencyPurchase, nullptr);
        EXPECT_EQ(face.currencyPurchase->currencyData.quantity, c.gems);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Discovery, HeroCardOffers,
    testing::Values(OfferCase{"HalfAnHourLeftOffersBothSkips", 1800, 60, true, 2, true, false, false, 60},
                    OfferCase{"WithoutAdvertisementsItMayBeClaimedEarly", 1800, 60, false, 2, false, true, false, 0},
                    OfferCase{"MoreTimeLeftOnlyWaits", 5400, 60, true, 2, false, false, true, 0},
                    OfferCase{"JustOverAMinuteCostsTheMinutesRoundedUp", 75, 60, true, 2, true, false, false, 3}),
    support::CaseName{});

// Paying the gem skip takes its price and makes the reward claimable at once, for good.
TEST(CollectionClaims, AGemSkipMakesTheRewardClaimableAtOnce) {
    TownGame town;
    ASSERT_TRUE(town.EnterTown());
    ClaimEverything();
    auto& hero = DiscoveryHeroManager::Instance()->heroDataSO.at(0);
    hero.adButtonAvailableBeforeMinutes = 60;
    hero.isAdAvailable = true;
    hero.rechargeCostPerMinute = 0.2f;
    UnlockHero(Hero::Waiting, platform::TimeSpan::FromMinutes(30));
    OpenFromHome(town);
    DiscoveryHeroUnlockView& face = HeroFace();
    auto* gemSkip = face._buttonController.Get()->GetActiveButton();
    ASSERT_NE(gemSkip, nullptr);
    const int gems = frame::DataManager::Gems()->Value();
    Tap(town, gemSkip->gameObject());
    town.game.Step(5);
    EXPECT_EQ(frame::DataManager::Gems()->Value(), gems - 6);
    EXPECT_TRUE(face._claimButton.Get()->activeSelf());
    EXPECT_EQ(face._buttonController.Get()->GetActiveButton(), nullptr);
    EXPECT_TRUE(HomeBadge());
    const auto saved = nlohmann::json::parse(town.game.store().GetString(DiscoveryHeroManager::PrefsKey));
    EXPECT_TRUE(saved["heroData"][0]["isAbleToCaimReward"].get<bool>()) << saved.dump();
}

}  // namespace
