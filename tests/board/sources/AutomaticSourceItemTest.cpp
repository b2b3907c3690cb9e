#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "SourceKindsWorld.hpp"
#include "board/clock/SourceTimerClock.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::sources;
using namespace dunmere::board::sources::testing;
using platform::DateTime;
using platform::TimeSpan;

namespace {

// Items the source has placed (Bolts and Wrenches on the board).
// The cells of the ring around (row, column) of a 5 x 5 board.
std::set<std::pair<int, int>> Ring(int row, int column) {
    std::set<std::pair<int, int>> ring;
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c)
            if ((r != row || c != column) && r >= 0 && c >= 0 && r < 5 && c < 5) ring.insert({r, c});
    return ring;
}

std::set<std::pair<int, int>> CellsWithGivenItems(SourceKindsWorld& w) {
    std::set<std::pair<int, int>> cells;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (auto* item = w.At(r, c).baseItem(); item && (item->itemId() == BOLT || item->itemId() == WRENCH))
                cells.insert({r, c});
    return cells;
}

TEST(AutomaticSource, PlacesAnItemAroundItselfEachIntervalUntilItCoolsAndThenGoesOnWithOneRoutine) {
    SourceKindsWorld w({.rows = 5, .columns = 5});
    w.LoadBoard();
    auto& hive = w.PlaceHive(2, 2);
    const int energy = w.Energy();
    EXPECT_TRUE(hive.IsAutoRoutineRunning());

    w.Pass(9);
    EXPECT_EQ(Given(w), 0);
    w.Pass(1);
    EXPECT_EQ(Given(w), 1);
    // Each placement spends a charge and starts the refill, like a tap, and costs no energy.
    EXPECT_EQ(hive.charges()->itemSpawnRemain, 2);
    EXPECT_TRUE(hive.IsStackRefillRunning());
    EXPECT_EQ(w.Energy(), energy);

    w.Pass(20);
    EXPECT_EQ(Given(w), 3);
    EXPECT_FALSE(hive.CanSpawnItem());
    EXPECT_TRUE(ClockShown(hive));
    EXPECT_EQ(hive.charges()->stackIndex, 2);
    const auto ring = Ring(2, 2);
    for (const auto& cell : CellsWithGivenItems(w)) EXPECT_TRUE(ring.count(cell)) << cell.first << "," << cell.second;

    // Cooling for stack 2's 125 s from t = 30: the routine keeps its turns (every 10 s) but places nothing.
    w.Pass(100);
    EXPECT_EQ(Given(w), 3);
    w.Pass(27);
    EXPECT_TRUE(hive.CanSpawnItem());
    EXPECT_EQ(hive.charges()->itemSpawnRemain, 2);
    EXPECT_TRUE(hive.IsAutoRoutineRunning());
    // The cooldown end (at t = 155) starts no second routine: one item on the old routine's turn at 160,
    // none from a routine of its own at 165.
    w.Pass(10);
    EXPECT_EQ(Given(w), 4);
    EXPECT_EQ(w.Energy(), energy);
}

TEST(AutomaticSource, StartingTheRoutineWhileOneRunsDoesNothing) {
    SourceKindsWorld w({.rows = 5, .columns = 5});
    w.LoadBoard();
    auto& hive = w.PlaceHive(2, 2);
    hive.AutoGenerateItem();
    hive.AutoGenerateItem();
    w.Pass(10);
    EXPECT_EQ(Given(w), 1);
    w.Pass(10);
    EXPECT_EQ(Given(w), 2);
}

TEST(AutomaticSource, AFullRingStopsItsOwnSpawnsWhileATapReachesTheNearestFreeCell) {
    SourceKindsWorld w({.rows = 5, .columns = 5});
    w.LoadBoard();
    auto& hive = w.PlaceHive(2, 2);
    for (const auto& [r, c] : Ring(2, 2)) w.Place(HAMMER, r, c);
    const int energy = w.Energy();
    w.Pass(30);
    EXPECT_EQ(Given(w), 0);
    EXPECT_EQ(hive.charges()->itemSpawnRemain, 3);

    hive.OnPointerSecondClick();
    ASSERT_EQ(Given(w), 1);
    const auto [row, column] = *CellsWithGivenItems(w).begin();
    EXPECT_FALSE(Ring(2, 2).count({row, column}));
    EXPECT_EQ(hive.charges()->itemSpawnRemain, 2);
    EXPECT_EQ(w.Energy(), energy);

    // With no free cell at all a tap gives the board-full feedback and spends nothing.
    w.FillBoardBut(2, 2);
    hive.OnPointerSecondClick();
    EXPECT_EQ(Given(w), 1);
    EXPECT_EQ(hive.charges()->itemSpawnRemain, 2);
}

TEST(AutomaticSource, AMovedSourceSpawnsAroundItsNewCell) {
    SourceKindsWorld w({.rows = 5, .columns = 5});
    w.LoadBoard();
    auto& hive = w.PlaceHive(0, 0);
    // A drag to an empty cell: the old cell is emptied and the new one takes the source.
    w.At(0, 0).RemoveItem();
    w.At(4, 4).SetItem(hive, true);
    w.Pass(10);
    ASSERT_EQ(Given(w), 1);
    EXPECT_TRUE(Ring(4, 4).count(*CellsWithGivenItems(w).begin()));
}

TEST(AutomaticSource, ATapWhileCoolingOnlySaysSoAndATapCostsNoEnergy) {
    SourceKindsWorld w({.rows = 5, .columns = 5});
    w.LoadBoard();
    auto& hive = w.PlaceHive(2, 2);
    const int energy = w.Energy();
    for (int i = 0; i < 3; ++i) hive.OnPointerSecondClick();
    EXPECT_EQ(Given(w), 3);
    EXPECT_FALSE(hive.CanSpawnItem());
    hive.OnPointerSecondClick();
    EXPECT_EQ(Given(w), 3);
    EXPECT_EQ(w.Energy(), energy);
}

TEST(AutomaticSource, ALoadedSourceCatchesUpTheTimeAwayOnTheServerClock) {
    using At = std::function<std::string(int)>;
    struct Row {
        const char* name;
        // The record's members, given the date so many seconds from now.
        std::function<nlohmann::ordered_json(const At&)> members;
        int stack, charges;
        bool cooling, routine;
    };
    const Row rows[] = {
        // At the last stack with the reset time passed: back to stack 1, every begun interval a charge.
        {"charged after a long absence",
         [](const At& at) {
             return nlohmann::ordered_json{{"stackIndex", 2}, {"itemSpawnRemain", 0}, {"isLastStackFirstCooldown", true},
                                           {"dataResetEndTime", at(-60)}, {"lastRefillItemTime", at(-250)}};
         },
         1, 3, false, true},
        {"charged before the reset time",
         [](const At& at) {
             return nlohmann::ordered_json{{"stackIndex", 2}, {"itemSpawnRemain", 0}, {"isLastStackFirstCooldown", true},
                                           {"dataResetEndTime", at(600)}, {"lastRefillItemTime", at(-130)}};
         },
         2, 2, false, true},
        {"cooling",
         [](const At& at) {
             return nlohmann::ordered_json{{"canSpawn", false}, {"stackIndex", 2}, {"itemSpawnRemain", 0},
                                           {"cooldownStartTime", at(-60)}, {"cooldownEndTime", at(60)}};
         },
         2, 0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SourceKindsWorld w;
        const DateTime now = w.Now();
        const At at = [now](int seconds) { return (now + TimeSpan(0, 0, seconds)).ToIsoString(); };
        w.SetStartLayout({"", "", "", "", w.SourceRecord(HIVE, row.members(at))});
        w.LoadBoard();
        w.world().StepFrames(2);  // the catch-up waits a hundredth of a second
        auto* hive = w.HiveAt(1, 1);
        ASSERT_NE(hive, nullptr);
        EXPECT_EQ(hive->charges()->stackIndex, row.stack);
        EXPECT_EQ(hive->charges()->itemSpawnRemain, row.charges);
        EXPECT_EQ(!hive->CanSpawnItem(), row.cooling);
        EXPECT_EQ(ClockShown(*hive), row.cooling);
        EXPECT_EQ(hive->IsAutoRoutineRunning(), row.routine);
    }
}

TEST(AutomaticSource, ASourceLoadedWhileCoolingStartsItsRoutineOnlyAfterTheCooldownEnds) {
    SourceKindsWorld w({.rows = 5, .columns = 5});
    const DateTime now = w.Now();
    std::vector<std::string> layout(25);
    layout[12] = w.SourceRecord(HIVE, {{"canSpawn", false}, {"stackIndex", 2}, {"itemSpawnRemain", 0},
                                     {"cooldownStartTime", (now - TimeSpan(0, 0, 100)).ToIsoString()},
                                     {"cooldownEndTime", (now + TimeSpan(0, 0, 20)).ToIsoString()}});
    w.SetStartLayout(layout);
    w.LoadBoard();
    auto* hive = w.HiveAt(2, 2);
    ASSERT_NE(hive, nullptr);
    EXPECT_FALSE(hive->IsAutoRoutineRunning());
    w.Pass(20);
    EXPECT_TRUE(hive->CanSpawnItem());
    EXPECT_EQ(hive->charges()->itemSpawnRemain, 2);
    w.Pass(2);  // the clock's end effect, then the routine
    EXPECT_TRUE(hive->IsAutoRoutineRunning());
    w.Pass(10);
    EXPECT_EQ(Given(w), 1);
}

TEST(AutomaticSource, ItsChargesBagAndRoutineSurviveARestart) {
    SourceKindsWorld w({.rows = 5, .columns = 5});
    w.LoadBoard();
    w.PlaceHive(2, 2);
    w.Pass(20);
    ASSERT_EQ(Given(w), 2);
    const std::string saved = w.SavedCell(2, 2);
    AutoSpawnItemSourcePlayerData record;
    ASSERT_TRUE(record.FromText(saved));
    EXPECT_EQ(record.itemtype, ItemType::AutomaticSource);
    EXPECT_EQ(record.itemSpawnRemain, 1);
    EXPECT_EQ(saved.find("tapPlusCount"), std::string::npos);
    int left = 0;
    for (const auto& entry : record.itemSpawnDatas) left += entry.count;
    EXPECT_EQ(left, 1);

    w.UnloadBoard();
    w.clock().AdvanceSeconds(5);
    w.LoadBoard();
    auto* hive = w.HiveAt(2, 2);
    ASSERT_NE(hive, nullptr);
    EXPECT_TRUE(hive->IsAutoRoutineRunning());
    EXPECT_EQ(hive->spawner()->AvailableItems().size(), 1u);
    // The refill that began 15 s ago counts as a charge at load.
    w.world().StepFrames(2);
    EXPECT_EQ(hive->charges()->itemSpawnRemain, 2);
    w.Pass(10);
    EXPECT_EQ(Given(w), 3);
    EXPECT_EQ(hive->charges()->itemSpawnRemain, 1);
    // The bag ran out on that draw and was refilled at once.
    EXPECT_EQ(hive->spawner()->AvailableItems().size(), 3u);
}

TEST(AutomaticSource, ALeavingSourceEndsItsRoutine) {
    SourceKindsWorld w({.rows = 5, .columns = 5});
    w.LoadBoard();
    auto& hive = w.PlaceHive(2, 2);
    hive.SelfDestroy();
    EXPECT_FALSE(hive.IsAutoRoutineRunning());
    w.Pass(30);
    EXPECT_EQ(Given(w), 0);
}

}  // namespace
