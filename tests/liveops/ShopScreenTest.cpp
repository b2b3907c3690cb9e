// The shop in the real game: the top bar's add buttons open it at their sections, a gem pack is bought
// through the store's confirmation screen, and a section without an anchor opens the shop at its top.
#include <gtest/gtest.h>

#include <string>

#include "economy/IAPManager.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "liveops/ShopSection.hpp"
#include "liveops/ui/CurrencyPurchaseIAPCard.hpp"
#include "liveops/ui/ShopEnergyCard.hpp"
#include "liveops/ui/ShopEnergyChestCard.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "liveops/ShopGame.hpp"
#include "support/CaseNames.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using liveops::ShopSection;
using support::ShopGame;

namespace {

float ScrollY(ShopGame& game) { return game.Shop().scrollRect->_sr->normalizedPosition().y; }

// Where the shop's scroll rests when the section's anchor is centred.
float CentredY(ShopGame& game, ShopSection section) {
    return game.Shop().scrollRect->CenteringPosition(*game.Shop().sectionIndexMap.at(section)).y;
}

struct SectionCase {
    const char* name;
    const char* button;  // the top-bar counter whose add button is tapped
    ShopSection section;
};

class ShopFromTheTopBar : public testing::TestWithParam<SectionCase> {};

// A tap on the add button (pointer input) opens the shop and brings the section's anchor to the middle.
TEST_P(ShopFromTheTopBar, OpensTheShopCentredOnItsSection) {
    const SectionCase& c = GetParam();
    ShopGame game;
    ASSERT_TRUE(game.Boot());
    ASSERT_FALSE(game.Shop().IsActive());
    // A stall as tall as the hot sale's over the shop's own sections, so that the shop has to scroll.
    game.Shop().AddSection(ShopSection::HotSale, 1400);
    game.harness.Tap(game.AddButton(c.button));
    game.harness.Step(60);
    ASSERT_TRUE(game.Shop().IsActive());
    EXPECT_NEAR(ScrollY(game), CentredY(game, c.section), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ShopFromTheTopBar,
                         testing::Values(SectionCase{"Gems", "Gems", ShopSection::Gems},
                                         SectionCase{"Energy", "Energy", ShopSection::Energy}),
                         support::CaseName{});

TEST(ShopSections, ASectionWithoutAnAnchorOpensTheShopAtTheTop) {
    ShopGame game;
    ASSERT_TRUE(game.Boot());
    // A tall stall above the shop's own sections makes it scroll; it is first left away from the top.
    game.Shop().AddSection(ShopSection::HotSale, 1400);
    game.Shop().Show(ShopSection::Energy);
    game.harness.Step(60);
    game.Shop().Hide();
    game.harness.Step(30);
    ASSERT_LT(ScrollY(game), 0.99f);

    game.Shop().sectionIndexMap.erase(ShopSection::DailyDeal);
    game.Shop().Show(ShopSection::DailyDeal);
    game.harness.Step(60);
    EXPECT_TRUE(game.Shop().IsActive());
    EXPECT_FLOAT_EQ(ScrollY(game), 1.f);
}

// A stall added by another feature takes its section's place in the stack and is opened at like the others.
TEST(ShopSections, AnAddedStallStacksAboveTheGemsAndIsOpenedAt) {
    ShopGame game;
    ASSERT_TRUE(game.Boot());
    int refills = 0;
    // The daily deal's place is under the hot sale's (which the game adds) and above the gems.
    engine::GameObject& stall = game.Shop().AddSection(ShopSection::DailyDeal, 1400, [&] { ++refills; });
    EXPECT_EQ(stall.parent()->GetChild(1), &stall);
    EXPECT_LT(stall.GetSiblingIndex(), game.Shop().sectionIndexMap.at(ShopSection::Gems)->gameObject().GetSiblingIndex());
    game.Shop().Show(ShopSection::DailyDeal);
    game.harness.Step(60);
    EXPECT_EQ(refills, 1);
    EXPECT_NEAR(ScrollY(game), CentredY(game, ShopSection::DailyDeal), 1e-4);
}

struct AnswerCase {
    const char* name;
    const char* button;
    bool bought;
};

class GemPackPurchase : public testing::TestWithParam<AnswerCase> {};

// The first pack through the real flow: the card's buy, the connection check, the store's confirmation
// screen; Buy gives the pack once, flies it to the top bar and keeps it over a restart; Cancel gives nothing.
TEST_P(GemPackPurchase, GivesThePackOnceOnlyWhenTheStoreConfirms) {
    const AnswerCase& c = GetParam();
    support::TempDir dir;
    int expected = 0;
    {
        ShopGame game({.dataDir = dir.Path()});
        ASSERT_TRUE(game.Boot());
        game.harness.Tap(game.AddButton("Gems"));
        game.harness.Step(60);
        auto& card = *game.Shop().gemsPurchaseCards.at(0);
        EXPECT_EQ(card.iAPPriceText->text(), "USD 0.99");
        const int before = ShopGame::Gems();
        const int pack = card.gemsIAPData.currencyRewardData.quantity;
        ASSERT_GT(pack, 0);
        engine::GameObject* buy = ShopGame::Find(card.gameObject(), "Buy");
        ASSERT_NE(buy, nullptr);
        game.harness.Tap(*buy);
        ASSERT_TRUE(game.AnswerConfirmation(c.button));
        expected = before + (c.bought ? pack : 0);
        EXPECT_EQ(ShopGame::Gems(), expected);
        auto* flight = frame::ui::MainUIManager::Instance()->GetView<economy::ui::VFXViewRevamp>()->GemsAnimation();
        EXPECT_EQ(flight->IsAnimationInProgress(), c.bought);
        EXPECT_FALSE(economy::IAPManager::Instance()->IsPurchaseInProgress());
        game.harness.Step(120);
        EXPECT_EQ(ShopGame::Gems(), expected) << "given once";
    }
    ShopGame again({.dataDir = dir.Path()});
    ASSERT_TRUE(again.Boot());
    again.harness.Step(30);
    EXPECT_EQ(ShopGame::Gems(), expected) << "nothing granted again, nothing lost";
}

INSTANTIATE_TEST_SUITE_P(Answers, GemPackPurchase,
                         testing::Values(AnswerCase{"Buy", "BuyButton", true}, AnswerCase{"Cancel", "CancelButton", false}),
                         support::CaseName{});

TEST(ShopCards, AnalyticsIdsOfThePacksAndTheChestPriceFollowTheirRules) {
    const struct {
        const char* productId;
        const char* analyticsId;
    } packs[] = {{"com.dunmere.GemPack3", "Gempack3"}, {"com.dunmere.gempack2", "Gempack2"},
                 {"com.dunmere.gempack4", "Gempack4"}, {"com.dunmere.gems", "Gempack1"}};
    for (const auto& row : packs) {
        liveops::CurrencyIAPData pack;
        pack.productId = row.productId;
        EXPECT_EQ(pack.GetAnalyticsItemId(), row.analyticsId) << row.productId;
    }
    EXPECT_EQ(liveops::ui::ShopEnergyChestCard::Price(20, 150), 30);
    EXPECT_EQ(liveops::ui::ShopEnergyChestCard::Price(7, 150), 10);
}

}  // namespace
