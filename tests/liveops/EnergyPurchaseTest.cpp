// The energy purchase in the real game: a source tapped without energy opens the popup, energy is bought on
// the day's ladder, and the ladder starts afresh at midnight whether the game runs through it or is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/BoardManager.hpp"
#include "board/Cell.hpp"
#include "board/sources/SimpleSourceItem.hpp"
#include "data/RemoteTuning.hpp"
#include "economy/currency/CurrencyTimeBaseEnergy.hpp"
#include "engine/GameObject.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "engine/Camera.hpp"
#include "liveops/ShopGame.hpp"
#include "liveops/ui/EnergyOfferView.hpp"
#include "support/CaseNames.hpp"
#include "support/TempDir.hpp"
#include "platform/JsonRecord.hpp"

using namespace dunmere;
using platform::DateTime;
using support::ShopGame;

namespace {

// 25 seconds before midnight of a Tuesday, UTC (the fake device's zone).
const DateTime LATE = DateTime(2024, 1, 2, 23, 59, 35);
const DateTime MIDNIGHT = DateTime(2024, 1, 3);

int Energy() { return frame::DataManager::Energy()->Value(); }

// Buys one ladder step through the popup's gem button and waits for the popup to close.
void BuyWithGems(ShopGame& game) {
    game.Energy().ShowEnergyPurchaseView();
    game.harness.Step(30);
    ASSERT_TRUE(game.EnergyPopup().IsActive());
    game.harness.Tap(game.EnergyPopup().gemsButton->gameObject());
    game.harness.Step(40);
}

liveops::EnergyPurchasePlayerData Saved(ShopGame& game) {
    const std::string text = game.harness.store().GetString(liveops::EnergyPurchaseHandler::PLAYER_DATA_KEY, "");
    return platform::FromJsonText<liveops::EnergyPurchasePlayerData>(text).value_or(liveops::EnergyPurchasePlayerData{});
}

TEST(EnergyPurchase, ASourceTappedWithoutEnergyOpensTheEnergyPopup) {
    const board::CellId CRATE_CELL{4, 2};
    ShopGame game;
    ASSERT_TRUE(game.Boot());
    auto* board = board::BoardManager::Instance();
    ASSERT_TRUE(game.harness.StepUntil([&] { return board->GetCell(CRATE_CELL) && board->GetCell(CRATE_CELL)->baseItem(); }));
    ASSERT_NE(dynamic_cast<board::sources::SimpleSourceItem*>(board->GetCell(CRATE_CELL)->baseItem()), nullptr);
    frame::DataManager::Energy()->SetValue(0);
    const engine::Vec3 p = frame::CameraRefHolder::Instance()->GameCamera()->WorldToScreenPoint(
        board->GetCell(CRATE_CELL)->transform().position());
    game.harness.TapAt({p.x, p.y});
    game.harness.Step(20);
    EXPECT_FALSE(game.EnergyPopup().IsActive()) << "the first tap only selects";
    game.harness.TapAt({p.x, p.y});
    game.harness.Step(40);
    EXPECT_TRUE(game.EnergyPopup().IsActive());
    EXPECT_EQ(Energy(), 0);
}

// Each gem purchase climbs the ladder; past its end the price stays at the last step.
TEST(EnergyPurchase, EachGemPurchaseClimbsTheLadderAndStaysAtItsLastStep) {
    ShopGame game;
    ASSERT_TRUE(game.Boot());
    const auto ladder = data::RemoteAsset<data::EnergyPurchaseData>().gemEnergyDatas;
    ASSERT_EQ(ladder.size(), 3u);
    frame::DataManager::Gems()->SetValue(1000);
    int gems = ShopGame::Gems(), energy = Energy();
    for (size_t buy = 0; buy < 5; ++buy) {
        const auto& step = ladder[std::min(buy, ladder.size() - 1)];
        game.Energy().ShowEnergyPurchaseView();
        game.harness.Step(30);
        EXPECT_EQ(game.EnergyPopup().gemsButtonText->text(), std::to_string(step.gemCount)) << "purchase " << buy;
        game.EnergyPopup().Hide();
        game.harness.Step(30);
        BuyWithGems(game);
        gems -= step.gemCount;
        energy += step.energyCount;
        EXPECT_EQ(ShopGame::Gems(), gems) << "purchase " << buy;
        EXPECT_EQ(Energy(), energy) << "purchase " << buy;
        EXPECT_FALSE(game.EnergyPopup().IsActive());
    }
    EXPECT_EQ(Saved(game).byGemsPurchaseIndex, 5);
}

TEST(EnergyPurchase, TheLadderStartsAfreshAtMidnightWhileTheGameRunsAndOnlyOnce) {
    ShopGame game;
    game.SetServerTime(LATE);
    ASSERT_TRUE(game.Boot());
    frame::DataManager::Gems()->SetValue(1000);
    BuyWithGems(game);
    BuyWithGems(game);
    game.Energy().OnOfferPurchase();
    ASSERT_EQ(game.Energy().ByGemsPurchaseIndex(), 2);
    ASSERT_LT(frame::TimeManager::Now(), MIDNIGHT);
    EXPECT_EQ(game.Energy().GetOfferEndTime(), MIDNIGHT);

    ASSERT_TRUE(game.harness.StepUntil([&] { return game.Energy().ByGemsPurchaseIndex() == 0; }, 60 * 60));
    EXPECT_EQ(game.Energy().PlayerData().purchases, 0);
    EXPECT_EQ(game.Energy().GetOfferEndTime(), MIDNIGHT.AddDays(1));
    // A purchase right after the reset keeps its step: the new day is not reset a second time.
    BuyWithGems(game);
    game.harness.Step(3 * 60);
    EXPECT_GT(frame::TimeManager::Now(), MIDNIGHT.AddSeconds(2));
    EXPECT_EQ(game.Energy().ByGemsPurchaseIndex(), 1);
    EXPECT_EQ(Saved(game).byGemsPurchaseIndex, 1);
    EXPECT_EQ(Saved(game).nextRefreshTime, MIDNIGHT.AddDays(1));
}

struct ClosedCase {
    const char* name;
    double hoursClosed;  // from LATE
    int index, purchases;
};

class LadderWhileClosed : public testing::TestWithParam<ClosedCase> {};

// A game closed before midnight and started again the same day keeps the day's steps; started after
// midnight, it starts the new day afresh.
TEST_P(LadderWhileClosed, TheNextStartResetsOnlyAfterTheDaysEnd) {
    const ClosedCase& c = GetParam();
    support::TempDir dir;
    {
        ShopGame game({.dataDir = dir.Path()});
        game.SetServerTime(LATE.AddHours(-2));
        ASSERT_TRUE(game.Boot());
        frame::DataManager::Gems()->SetValue(1000);
        BuyWithGems(game);
        BuyWithGems(game);
        game.Energy().OnOfferPurchase();
        game.harness.Step(2);
    }
    ShopGame again({.dataDir = dir.Path()});
    again.SetServerTime(LATE.AddHours(-2 + c.hoursClosed));
    ASSERT_TRUE(again.Boot());
    EXPECT_EQ(again.Energy().ByGemsPurchaseIndex(), c.index);
    EXPECT_EQ(again.Energy().PlayerData().purchases, c.purchases);
    const DateTime dayEnd = liveops::EnergyPurchaseHandler::NextMidnight(frame::TimeManager::Now());
    EXPECT_EQ(again.Energy().GetOfferEndTime(), dayEnd);
}

INSTANTIATE_TEST_SUITE_P(Restarts, LadderWhileClosed,
                         testing::Values(ClosedCase{"SameDay", 1, 2, 1}, ClosedCase{"NextDay", 3, 0, 0},
                                         ClosedCase{"DaysLater", 50, 0, 0}),
                         support::CaseName{});

TEST(EnergyPurchase, AnEmptyLadderOffersNoGemPrice) {
    ShopGame game;
    ASSERT_TRUE(game.Boot());
    auto& data = data::RemoteAsset<data::EnergyPurchaseData>();
    const auto kept = data.gemEnergyDatas;
    data.gemEnergyDatas.clear();
    const int gems = ShopGame::Gems();
    game.Energy().ShowEnergyPurchaseView();
    game.harness.Step(30);
    EXPECT_FALSE(game.EnergyPopup().gemsButton->gameObject().activeSelf());
    EXPECT_FALSE(game.Energy().GetCurrentGemEnergyData().has_value());
    game.EnergyPopup().OnGemsButton();
    game.harness.Step(10);
    EXPECT_EQ(ShopGame::Gems(), gems);
    data.gemEnergyDatas = kept;
}

}  // namespace

namespace {

// A Friday noon: the sample energy offer runs on Fridays, Saturdays and Sundays, twice a day.
const DateTime FRIDAY = DateTime(2024, 1, 5, 12, 0, 0);

liveops::ui::EnergyOfferView& OfferPopup() {
    return *frame::ui::MainUIManager::Instance()->GetView<liveops::ui::EnergyOfferView>();
}

// Closes the energy popup with its close button.
void CloseEnergyPopup(ShopGame& game) {
    game.harness.Tap(*ShopGame::Find(game.EnergyPopup().gameObject(), "Close"));
    game.harness.Step(40);
}

TEST(EnergyOffer, ClosingTheEnergyPopupWithoutABuyOpensTheDaysOfferOnlyOnItsWeekdays) {
    for (const bool friday : {true, false}) {
        ShopGame game;
        game.SetServerTime(friday ? FRIDAY : LATE.AddHours(-12));
        ASSERT_TRUE(game.Boot());
        EXPECT_EQ(game.Energy().ActiveOffer() != nullptr, friday);
        game.Energy().ShowEnergyPurchaseView();
        game.harness.Step(30);
        CloseEnergyPopup(game);
        EXPECT_FALSE(game.EnergyPopup().IsActive());
        EXPECT_EQ(OfferPopup().IsActive(), friday);
        if (friday) EXPECT_EQ(OfferPopup().availableText->text(), "Available 2/2");
    }
}

TEST(EnergyOffer, ABundleIsGrantedOnceEvenWhenItsPopupHasClosedAndTheCapEndsTheOffer) {
    ShopGame game;
    game.SetServerTime(FRIDAY);
    ASSERT_TRUE(game.Boot());
    ASSERT_NE(game.Energy().ActiveOffer(), nullptr);
    const int cap = game.Energy().ActiveOffer()->maxPurchases;
    ASSERT_EQ(cap, 2);
    for (int bought = 1; bought <= cap; ++bought) {
        const int energy = Energy();
        game.Energy().ShowActiveEnergyOffer();
        game.harness.Step(30);
        ASSERT_TRUE(OfferPopup().IsActive());
        game.harness.Tap(*ShopGame::Find(OfferPopup().gameObject(), "Buy"));
        ASSERT_TRUE(game.harness.StepUntil([&] { return game.ConfirmationShown(); }, 120));
        // The popup goes before the store answers: the purchase is granted all the same.
        OfferPopup().Hide();
        game.harness.Step(30);
        ASSERT_TRUE(game.AnswerConfirmation("BuyButton"));
        game.harness.Step(60);
        EXPECT_EQ(Energy(), energy + 300) << "purchase " << bought;
        EXPECT_EQ(Saved(game).purchases, bought);
    }
    EXPECT_EQ(game.Energy().ActiveOffer(), nullptr) << "the day's cap is reached";
    game.Energy().ShowEnergyPurchaseView();
    game.harness.Step(30);
    CloseEnergyPopup(game);
    EXPECT_FALSE(OfferPopup().IsActive());
}

// A buy in the energy popup keeps its close from opening the energy offer.
TEST(EnergyOffer, ClosingTheEnergyPopupAfterABuyDoesNotOpenTheOffer) {
    ShopGame game;
    game.SetServerTime(FRIDAY);
    ASSERT_TRUE(game.Boot());
    frame::DataManager::Gems()->SetValue(100);
    BuyWithGems(game);
    EXPECT_FALSE(game.EnergyPopup().IsActive());
    EXPECT_FALSE(OfferPopup().IsActive());
}

}  // namespace
