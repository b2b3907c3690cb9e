/*
 * Drives chest items on a small board through opening, skipping the wait, giving out their
 * contents and being reloaded. Where time matters, a test moves the world's clock by hand, so a
 * five-minute timer is checked to the second. Results are read from the live chest, its info panel
 * and its saved record, which have to agree. The price test needs no board and works on the timer
 * data alone.
 */
#include <gtest/gtest.h>

#include "ChestWorld.hpp"
#include "board/clock/SourceTimerClock.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "economy/ads/AdLimitManager.hpp"
#include "economy/store/LogCapture.hpp"
#include "engine/GameObject.hpp"
#include "platform/FrameCommit.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::items;
using namespace dunmere::board::items::testing;
using platform::DateTime;
using platform::TimeSpan;

namespace {

void Select(ChestWorld& /*w*/, BaseItem& item) { input::ItemSelectionHandler::Instance()->SetFrame(item); }

// Taps the open chest until it leaves the board or `limit` taps; returns the taps made.
int TapOut(ChestWorld& w, int row, int column, int limit = 10) {
    int taps = 0;
    // The cell is looked up again before each tap, because giving the last item removes the chest
    // and a kept pointer would be stale. A chest that stays put yields exactly `limit`, so a
    // smaller result also tells that it left.
    while (auto* chest = w.At(row, column).baseItem()) {
        if (taps == limit) break;
        chest->OnPointerSecondClick();
        ++taps;
    }
    return taps;
}

TEST(StaticChest, OpensOnItsTimerThenGivesItsContentsAndLeaves) {
    ChestWorld w;
    w.LoadBoard();
    auto& chest = w.PlaceChest<StaticChestItem>(TOOL_CHEST, 1, 1);
    EXPECT_FALSE(chest.IsOpen());
    EXPECT_TRUE(chest.openIndicSign.Get()->activeSelf());
    EXPECT_EQ(chest.Panel().description, "Merge to reach its next level. Double tap to open the chest.");

    // Read before the tap, since the saved end time is measured from the moment of tapping.
    const DateTime tappedAt = w.Now();
    chest.OnPointerSecondClick();
    EXPECT_TRUE(chest.IsTimerRunning());
    EXPECT_TRUE(ClockShown(chest));
    EXPECT_FALSE(chest.openIndicSign.Get()->activeSelf());
    EXPECT_EQ(w.SavedRecord<StaticChestPlayerData>(1, 1).cooldownEndTime, tappedAt + TimeSpan(0, 5, 0));
    EXPECT_EQ(chest.Panel().description, "Merge to reach its next level. Chest is currently opening.");
    EXPECT_EQ(chest.Panel().title, "Tool Chest (Lvl 1)");

    chest.OnPointerSecondClick();  // while opening: a buzz only
    // One second short of the 300 s: the extra tap neither gave an item nor shortened the wait,
    // and the next single second opens the chest.
    w.Pass(299);
    EXPECT_EQ(w.Given(), 0);
    EXPECT_FALSE(chest.IsOpen());
    w.Pass(1);
    EXPECT_TRUE(chest.IsOpen());
    EXPECT_TRUE(chest.activeChestParticls.Get()->activeSelf());
    EXPECT_TRUE(w.SavedRecord<StaticChestPlayerData>(1, 1).canItemSpawn);
    EXPECT_FALSE(w.SavedRecord<StaticChestPlayerData>(1, 1).isTimerRunning);
    EXPECT_EQ(chest.Panel().description, "Full of tools.");

    // Selected first, so that the empty selection checked at the end comes from the chest leaving.
    // Two bolts and a wrench at one item per tap make the three taps.
    Select(w, chest);
    EXPECT_EQ(TapOut(w, 1, 1), 3);
    EXPECT_EQ(w.Count(BOLT), 2);
    EXPECT_EQ(w.Count(WRENCH), 1);
    EXPECT_EQ(w.At(1, 1).baseItem(), nullptr);
    EXPECT_EQ(w.SavedCell(1, 1), "");
    EXPECT_EQ(input::ItemSelectionHandler::Instance()->SelectedItem(), nullptr);
}

TEST(StaticChest, AChestWithoutATimerGivesFromTheFirstTap) {
    ChestWorld w;
    w.LoadBoard();
    auto& chest = w.PlaceChest<StaticChestItem>(BIG_TOOL_CHEST, 0, 0);
    EXPECT_TRUE(chest.IsOpen());
    EXPECT_FALSE(ClockShown(chest));
    EXPECT_EQ(chest.Panel().description, "");
    chest.OnPointerSecondClick();
    EXPECT_EQ(w.Count(HAMMER), 1);
}

TEST(StaticChest, SkipPriceFallsPerWholeMinuteAndIsAtLeastOne) {
    struct Row {
        float openCost;
        int64_t seconds;
        int price;
    };
    // Whole minutes times the cost, with a floor of 1: 150 s is 2 minutes, so 2 x 2.5 = 5, while
    // 59 s is 0 minutes and gives 1. At 0.4 a minute, 90 s comes to 0.4 and is lifted to 1, and
    // 600 s gives 4. A time past the end or a cost of 0 also lands on 1.
    const Row rows[] = {{2.5f, 150, 5}, {2.5f, 59, 1}, {0.4f, 90, 1}, {0.4f, 600, 4}, {2.5f, -30, 1}, {0, 900, 1}};
    for (const Row& row : rows) {
        ChestTimerData timer;
        timer.openCost = row.openCost;
        EXPECT_EQ(timer.GetChestOpenCost(row.seconds), row.price) << row.openCost << " for " << row.seconds << " s";
    }
}

// How the opening is skipped: paying gems, or watching an advertisement once at most 60 s are left.
enum class Skip { Gems, Ad };

class ChestSkip : public ::testing::TestWithParam<Skip> {};

TEST_P(ChestSkip, OpensTheChestOnceAndALateAnswerChangesNothing) {
    ChestWorld w;
    w.LoadBoard();
    auto& chest = w.PlaceChest<StaticChestItem>(TOOL_CHEST, 1, 1);
    Select(w, chest);
    chest.StartCooldown();
    // 300 s left at 2.5 gems a minute; no advertisement this early.
    auto panel = chest.Panel();
    ASSERT_NE(panel.purchase, nullptr);
    EXPECT_EQ(panel.purchase->PurchaseType(), economy::PurchaseType::Currency);
    // 5 minutes x 2.5 is 12.5, charged as 13: the fraction is not cut off.
    EXPECT_EQ(chest.RechargeCost()->currencyData.quantity, 13);
    if (GetParam() == Skip::Ad) {
        w.Pass(240);
        // Fetched again because the kind of purchase depends on the time left, now 300 - 240 = 60
        // s; the earlier panel still carries the gem offer.
        panel = chest.Panel();
        ASSERT_EQ(panel.purchase->PurchaseType(), economy::PurchaseType::Ad);
    }
    panel.onPurchase(false);
    EXPECT_TRUE(chest.IsTimerRunning());
    panel.onPurchase(true);
    EXPECT_TRUE(chest.IsOpen());
    EXPECT_FALSE(chest.IsTimerRunning());
    EXPECT_TRUE(w.SavedRecord<StaticChestPlayerData>(1, 1).canItemSpawn);
    // The one advertisement of the period is counted only for an advertisement skip.
    EXPECT_EQ(economy::ads::AdLimitManager::Instance()->IsAdAvailable(economy::AdPlacement::ChestTimerSkip),
              GetParam() == Skip::Gems);

    // An answer arriving after the chest opened finds nothing to finish.
    const std::string saved = w.SavedCell(1, 1);
    // The callback outlives the timer it was made for, so both ways of finishing are tried on the
    // open chest. Comparing the whole saved text also catches a change in a field that no other
    // check names.
    panel.onPurchase(true);
    chest.FinishCoolDown();
    EXPECT_EQ(w.SavedCell(1, 1), saved);
    EXPECT_EQ(w.Given(), 0);
}

INSTANTIATE_TEST_SUITE_P(StaticChest, ChestSkip, ::testing::Values(Skip::Gems, Skip::Ad),
                         [](const auto& p) { return p.param == Skip::Gems ? "Gems" : "Ad"; });

TEST(StaticChest, TheTimerRunsOnAcrossARestart) {
    struct Row {
        const char* name;
        int secondsAway;
        bool openAfterLoad;
    };
    // Opened, then 100 s of play; the game comes back after the time away.
    const Row rows[] = {{"mid-timer", 150, false}, {"after the end", 500, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<platform::KeyValueStore> store;
        {
            ChestWorld first;
            first.LoadBoard();
            first.PlaceChest<StaticChestItem>(TOOL_CHEST, 1, 1).StartCooldown();
            first.Pass(100);
            store = first.store();
            // Commits the frame while the first world still stands; the store is what carries the
            // chest over to the second.
            platform::FrameCommit::Run();
        }
        ChestWorld again({.store = store, .rows = 3, .columns = 3});
        // Moved before the load, past both the 100 s played and the time away, so the chest comes
        // back to an end that is 50 s ahead (300 - 250) or 300 s past (600 - 300).
        again.clock().AdvanceSeconds(100 + row.secondsAway);
        again.LoadBoard();
        auto* chest = again.ChestAt<StaticChestItem>(1, 1);
        ASSERT_NE(chest, nullptr);
        again.world().StepFrames(2);  // the tick is joined 0.01 s after the load
        EXPECT_EQ(chest->IsOpen(), row.openAfterLoad);
        if (row.openAfterLoad) continue;
        EXPECT_TRUE(ClockShown(*chest));
        EXPECT_EQ(chest->RemainingTime(), TimeSpan(0, 0, 50));
        again.Pass(50);
        EXPECT_TRUE(chest->IsOpen());
        EXPECT_EQ(TapOut(again, 1, 1), 3);
    }
}

}  // namespace
