/*
 * Plays tapped sources on a small board and follows their records through taps, refills,
 * cooldowns, saving and loading. A paid tap takes one energy and one charge and puts an item from
 * the bag on a free cell; the last charge moves the source to its next stack and starts a
 * cooldown. Refills and cooldowns both advance on the one-second tick, so tests either let time
 * pass through the world or call the tick handlers with a chosen time. Many checks read the saved
 * record as well as the live one, because the two must agree.
 */
#include <gtest/gtest.h>

#include "SourceWorld.hpp"
#include "board/clock/SourceTimerClock.hpp"
#include "data/SimpleSourceDataSO.hpp"
#include "economy/store/LogCapture.hpp"
#include "frame/util/Constants.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::sources;
using namespace dunmere::board::sources::testing;
using platform::DateTime;
using platform::TimeSpan;

namespace {

// Taps until the source starts cooling; returns the number of taps.
int TapUntilCooling(SimpleSourceItem& source, int limit = 10) {
    // The limit ends the loop when taps have no effect, for example without energy, where CanSpawn
    // stays true.
    int taps = 0;
    while (source.CanSpawn() && taps < limit) {
        source.OnPointerSecondClick();
        ++taps;
    }
    return taps;
}

TEST(TappedSource, StacksStepThroughTheirCooldownsAndReturnToTheFirstAfterTheResetTime) {
    // The test leaves 9 items beside the crate, 10 cells in all, which the default 3 by 3 board
    // could not hold.
    SourceWorld w({.rows = 5, .columns = 5});
    w.LoadBoard();
    auto& source = w.PlaceSource(CRATE, 2, 2);
    EXPECT_EQ(source.record()->itemSpawnRemain, 3);

    struct Row {
        int taps, cooldownSeconds, stackAfter, chargesAfter;
    };
    // Stack 1's three charges, then stack 2's cooldown and charges, then stack 3, which repeats.
    const Row rows[] = {{3, 120, 2, 2}, {2, 600, 3, 2}, {2, 600, 3, 2}};
    // Cooldown and charges belong to the stack moved to, not the one just emptied: three taps on
    // stack 1 start stack 2's 120 s, not stack 1's own 60 s. From stack 3 there is nowhere further
    // to go, so the index stays and its 600 s run again.
    for (const Row& row : rows) {
        // Time and energy are read before tapping, because the expected cooldown end counts from
        // the last tap and the expected energy from the first.
        const DateTime tappedAt = w.Now();
        const int energy = w.Energy() - row.taps;
        EXPECT_EQ(TapUntilCooling(source), row.taps);
        EXPECT_EQ(w.Energy(), energy);
        EXPECT_FALSE(source.CanSpawn());
        EXPECT_TRUE(ClockShown(source));
        EXPECT_EQ(source.record()->stackIndex, row.stackAfter);
        EXPECT_EQ(source.record()->cooldownEndTime, tappedAt + TimeSpan(0, 0, row.cooldownSeconds));
        // Tapping while cooling gives nothing and takes nothing.
        source.OnPointerSecondClick();
        EXPECT_EQ(w.Energy(), energy);
        w.Pass(row.cooldownSeconds);
        EXPECT_TRUE(source.CanSpawn());
        EXPECT_EQ(source.record()->itemSpawnRemain, row.chargesAfter);
        EXPECT_EQ(w.SavedRecord<SimpleSourcePlayerData>(2, 2).itemSpawnRemain, row.chargesAfter);
    }
    EXPECT_TRUE(source.record()->isLastStackFirstCooldown);

    // The first stop at the last stack set the reset time; once it has passed, the next cooldown end
    // returns the source to stack 1 with stack 1's charges.
    const DateTime resetAt = source.record()->dataResetEndTime;
    while (w.Now() <= resetAt) w.Pass(60);
    // Passing the reset time does not move the source by itself. It still has stack 3's two
    // charges to spend, and stack 3's 600 s to cool, before the return takes place.
    TapUntilCooling(source);
    w.Pass(600);
    EXPECT_EQ(source.record()->stackIndex, 1);
    EXPECT_FALSE(source.record()->isLastStackFirstCooldown);
    EXPECT_EQ(source.record()->itemSpawnRemain, 3);
    // Three charges of stack 1, two of stack 2, and two rounds of two from stack 3 make 9 items;
    // the fresh charges of stack 1 are still unspent.
    EXPECT_EQ(w.Count(BOLT) + w.Count(WRENCH), 3 + 2 + 2 + 2);
}

TEST(TappedSource, SpentChargesComeBackOneRefillIntervalApart) {
    SourceWorld w;
    w.LoadBoard();
    auto& source = w.PlaceSource(CRATE, 1, 1);
    source.OnPointerSecondClick();
    // Two taps leave one charge. A third would start the cooldown, and the refill could not be
    // watched on its own.
    source.OnPointerSecondClick();
    EXPECT_EQ(source.record()->itemSpawnRemain, 1);
    EXPECT_TRUE(source.IsStackRefillRunning());
    // One second short of the 120 s interval nothing has come back; the next second brings one
    // charge, not both.
    w.Pass(119);
    EXPECT_EQ(source.record()->itemSpawnRemain, 1);
    w.Pass(1);
    EXPECT_EQ(source.record()->itemSpawnRemain, 2);
    w.Pass(120);
    EXPECT_EQ(source.record()->itemSpawnRemain, 3);
    // With the stack full again the refill stops instead of running on towards a charge there is
    // no room for.
    EXPECT_FALSE(source.IsStackRefillRunning());
    EXPECT_EQ(w.SavedRecord<SimpleSourcePlayerData>(1, 1).itemSpawnRemain, 3);
}

TEST(TappedSource, RefillAndCooldownTicksRoundAsTheClockShowsThem) {
    SourceWorld w;
    w.LoadBoard();
    auto& source = w.PlaceSource(CRATE, 1, 1);
    source.OnPointerSecondClick();
    const DateTime due = source.NextItemAddTime();
    // The handlers take the time as an argument, so fractions of a second can be tried without
    // moving the clock. With 0.6 s left the charge is not yet due; with 0.4 s left it is.
    source.OnStackTimerTick(due - TimeSpan::FromSeconds(0.6));
    EXPECT_EQ(source.record()->itemSpawnRemain, 2);
    source.OnStackTimerTick(due - TimeSpan::FromSeconds(0.4));
    EXPECT_EQ(source.record()->itemSpawnRemain, 3);

    TapUntilCooling(source);
    const DateTime end = source.record()->cooldownEndTime;
    // The cooldown is more generous than the refill: 1.5 s left is too early, but 0.9 s left
    // already ends it. The two timers therefore do not share one rounding rule.
    source.OnTimerTick(end - TimeSpan::FromSeconds(1.5));
    EXPECT_FALSE(source.CanSpawn());
    source.OnTimerTick(end - TimeSpan::FromSeconds(0.9));
    EXPECT_TRUE(source.CanSpawn());
}

TEST(TappedSource, ALoadedSourceCatchesUpEveryBegunRefillInterval) {
    struct Row {
        int secondsAway, charges;
        bool refilling;
    };
    // The big crate holds 5; the record says 3 are left.
    const Row rows[] = {{130, 5, false}, {10, 4, true}, {0, 3, true}, {100000, 5, false}};
    for (const Row& row : rows) {
        SourceWorld w;
        const DateTime lastRefill = w.Now() - TimeSpan(0, 0, row.secondsAway);
        // The start layout lists cells row by row, so the fifth entry is the centre cell (1, 1) of
        // the 3 by 3 board.
        w.SetStartLayout({"", "", "", "", w.SourceRecord(BIG_CRATE, {{"itemSpawnRemain", 3},
                                                                       {"lastRefillItemTime", lastRefill.ToIsoString()}})});
        w.LoadBoard();
        auto* source = w.SourceAt(1, 1);
        ASSERT_NE(source, nullptr);
        w.world().StepFrames(10);  // the catch-up waits a tenth of a second
        EXPECT_EQ(source->record()->itemSpawnRemain, row.charges) << row.secondsAway;
        EXPECT_EQ(source->IsStackRefillRunning(), row.refilling) << row.secondsAway;
        if (row.refilling) {
            // The next charge is a full interval from now, even after 10 s away, since the begun
            // interval has already been paid out.
            EXPECT_EQ(source->NextItemAddTime(), w.Now() + TimeSpan(0, 0, 120));
        }
        EXPECT_EQ(w.SavedRecord<SimpleSourcePlayerData>(1, 1).itemSpawnRemain, row.charges);
    }
}

TEST(TappedSource, ACoolingSourceLoadsWithItsClockAndEndsACooldownThatEndedWhileAway) {
    SourceWorld w;
    const DateTime now = w.Now();
    // A negative argument puts the end of the cooldown in the past, as if it ran out while the
    // game was closed.
    auto cooling = [&](int secondsLeft) {
        return w.SourceRecord(CRATE, {{"canSpawn", false},
                                      {"stackIndex", 2},
                                      {"itemSpawnRemain", 0},
                                      {"cooldownStartTime", (now - TimeSpan(0, 0, 120)).ToIsoString()},
                                      {"cooldownEndTime", (now + TimeSpan(0, 0, secondsLeft)).ToIsoString()}});
    };
    w.SetStartLayout({cooling(-30), "", cooling(90)});
    w.LoadBoard();
    w.world().StepFrames(2);
    auto* ended = w.SourceAt(0, 0);
    auto* running = w.SourceAt(0, 2);
    EXPECT_TRUE(ended->CanSpawn());
    // The saved stackIndex already names the stack being waited for, so ending the cooldown fills
    // stack 2's two charges and does not step on to stack 3.
    EXPECT_EQ(ended->record()->itemSpawnRemain, 2);
    EXPECT_FALSE(running->CanSpawn());
    EXPECT_TRUE(ClockShown(*running));
    EXPECT_EQ(running->GetRemainingTime(), 90);
    // 90 of 210 seconds left, at stack 2's half a gem a minute.
    EXPECT_EQ(running->RechargeCost()->currencyData.quantity, 1);
    w.Pass(90);
    EXPECT_TRUE(running->CanSpawn());
}

TEST(TappedSource, WithoutEnergyOrAFreeCellATapUsesNothing) {
    SourceWorld w;
    w.LoadBoard();
    auto& source = w.PlaceSource(CRATE, 1, 1);
    // Index 4 is the source's own cell (1, 1); comparing its text shows that a refused tap changes
    // nothing in the save.
    const std::string before = w.SavedCells()[4];

    w.SetEnergy(0);
    source.OnPointerSecondClick();
    EXPECT_EQ(w.Count(BOLT) + w.Count(WRENCH), 0);
    EXPECT_EQ(w.SavedCells()[4], before);

    w.SetEnergy(10);
    // Hammers fill the other eight cells because the crate's bag cannot give them, so they stay
    // out of the item counts.
    for (int cell = 0; cell < 9; ++cell)
        if (cell != 4) w.Place({16, 3}, cell / 3, cell % 3);
    source.AddTapCount(1);
    source.OnPointerSecondClick();  // a free tap on a full board keeps its tap
    EXPECT_EQ(source.record()->tapPlusCount, 1);
    // Clearing the free tap by hand makes the next tap a paid one, which on a full board must
    // spend neither energy nor a charge.
    source.record()->tapPlusCount = 0;
    source.OnPointerSecondClick();
    EXPECT_EQ(w.Energy(), 10);
    EXPECT_EQ(source.record()->itemSpawnRemain, 3);
    // The bag still holds its two Bolts and one Wrench, so no refused tap drew an item.
    EXPECT_EQ(source.spawner()->AvailableItems().size(), 3u);
}

TEST(TappedSource, ABagItemThatCannotBeMadeCostsNothing) {
    for (bool freeTap : {false, true}) {
        SCOPED_TRACE(freeTap ? "free tap" : "paid tap");
        SourceWorld w;
        w.LoadBoard();
        // This crate has a single charge, so a tap that wrongly counted would also start a
        // cooldown. That is why the clock and the tick subscribers are checked along with the
        // charge.
        auto& source = w.PlaceSource(ODD_CRATE, 1, 1);
        if (freeTap) source.AddTapCount(1);
        // The whole saved player data is compared, so a failed tap may not even write a changed
        // record elsewhere.
        const std::string saved = w.store()->GetString(frame::PrefsConstant::PlayerData);
        const size_t ticks = w.TickSubscribers();
        support::LogCapture log;

        source.OnPointerSecondClick();
        EXPECT_EQ(w.Energy(), 100);
        EXPECT_EQ(source.record()->itemSpawnRemain, 1);
        EXPECT_EQ(source.record()->tapPlusCount, freeTap ? 1 : 0);
        EXPECT_TRUE(source.CanSpawn());
        EXPECT_FALSE(source.IsStackRefillRunning());
        EXPECT_FALSE(ClockShown(source));
        EXPECT_EQ(w.TickSubscribers(), ticks);
        // The bag's two copies must survive in both places that track them: the spawner's
        // available items and the counts in the record.
        EXPECT_EQ(source.spawner()->AvailableItems().size(), 2u);
        EXPECT_EQ(source.record()->itemSpawnDatas[0].count, 2);
        EXPECT_EQ(w.board().GetEmptyCells().size(), 8u);
        EXPECT_EQ(w.store()->GetString(frame::PrefsConstant::PlayerData), saved);
        EXPECT_TRUE(log.Has("which cannot be made"));
    }
}

TEST(TappedSource, FreeTapsGiveItemsWhileCoolingAndLeaveTheCooldownAlone) {
    SourceWorld w;
    w.LoadBoard();
    auto& source = w.PlaceSource(CRATE, 1, 1);
    TapUntilCooling(source);
    const int energy = w.Energy();
    const DateTime end = source.record()->cooldownEndTime;
    source.AddTapCount(2);
    source.OnPointerSecondClick();
    source.OnPointerSecondClick();
    source.OnPointerSecondClick();  // no free tap left: "Recharging!"
    EXPECT_EQ(w.Energy(), energy);
    // Three paid items and two free ones; the third tap adds nothing.
    EXPECT_EQ(w.Count(BOLT) + w.Count(WRENCH), 5);
    EXPECT_EQ(source.record()->tapPlusCount, 0);
    EXPECT_FALSE(source.CanSpawn());
    EXPECT_TRUE(ClockShown(source));
    EXPECT_EQ(source.record()->cooldownEndTime, end);
    w.Pass(2);
    // A fill value below 1 after two seconds shows that the clock still runs after the free taps.
    EXPECT_LT(source._sourceTimerClock.Get()->CurrenctFillValue(), 1.f);
}

TEST(TappedSource, RechargesAndCooldownCutsEndTheCooldown) {
    // Two sources and the 9 items they give need 11 cells, more than the default board has.
    SourceWorld w({.rows = 5, .columns = 5});
    w.LoadBoard();
    auto& gems = w.PlaceSource(CRATE, 0, 0);
    auto& cut = w.PlaceSource(CRATE, 2, 2);
    TapUntilCooling(gems);
    TapUntilCooling(cut);

    // With false the call changes nothing; with true it ends the cooldown and fills stack 2's two
    // charges.
    gems.RechargeByGems(false);
    EXPECT_FALSE(gems.CanSpawn());
    gems.RechargeByGems(true);
    EXPECT_TRUE(gems.CanSpawn());
    EXPECT_EQ(gems.record()->itemSpawnRemain, 2);

    // A cut larger than the time left makes the source spawnable at once; the next tick refills it.
    cut.ReduceCoolDown(1000);
    EXPECT_TRUE(cut.CanSpawn());
    // For a moment the source reports that it can spawn while holding no charges, so CanSpawn
    // alone does not prove that a charge is there.
    EXPECT_EQ(cut.record()->itemSpawnRemain, 0);
    w.Pass(1);
    EXPECT_EQ(cut.record()->itemSpawnRemain, 2);
    // The clock is checked after further frames, not right after the tick.
    w.world().StepFrames(120);
    EXPECT_FALSE(ClockShown(cut));

    // A tap between the cut and its tick spends a charge of the refilled stack.
    TapUntilCooling(cut);
    cut.ReduceCoolDown(1000);
    // This second cooldown is stack 3's 600 s, again less than the cut. The tap must fill the
    // stack before spending: 2 - 1 = 1 charge left, still on stack 3.
    cut.OnPointerSecondClick();
    EXPECT_TRUE(cut.CanSpawn());
    EXPECT_EQ(cut.record()->itemSpawnRemain, 1);
    EXPECT_EQ(cut.record()->stackIndex, 3);
}

TEST(TappedSource, ASourceLeavingTheBoardDropsItsTicks) {
    SourceWorld w;
    w.LoadBoard();
    const size_t idle = w.TickSubscribers();
    auto& refilling = w.PlaceSource(CRATE, 0, 0);
    auto& cooling = w.PlaceSource(CRATE, 2, 2);
    refilling.OnPointerSecondClick();
    TapUntilCooling(cooling);
    // One subscription per source: the first ticks for its refill, the second for its cooldown. A
    // cooling source does not keep a refill tick as well.
    EXPECT_EQ(w.TickSubscribers(), idle + 2);
    refilling.SelfDestroy();
    EXPECT_EQ(w.TickSubscribers(), idle + 1);
    w.UnloadBoard();
    EXPECT_EQ(w.TickSubscribers(), idle);
    // The reference is still usable after unloading because the item goes back to its pool; what
    // it loses is its record.
    EXPECT_EQ(cooling.record(), nullptr);
    w.Pass(200);  // nothing of the pooled sources runs any more
}

TEST(TappedSource, RecordRoundTripsThroughTheSavedBoard) {
    SourceWorld w;
    const DateTime now = w.Now();
    // The values are chosen so that loading has nothing to change: the refill time is now, so no
    // interval has begun, and canSpawn is true, so the cooldown end in the past is not acted on.
    // Anything else would break the exact text comparison.
    const std::string text = w.SourceRecord(CRATE, {{"canSpawn", true},
                                                    {"stackIndex", 3},
                                                    {"itemSpawnRemain", 1},
                                                    {"tapPlusCount", 4},
                                                    {"isLastStackFirstCooldown", true},
                                                    {"lastRefillItemTime", now.ToIsoString()},
                                                    {"cooldownStartTime", (now - TimeSpan(0, 5, 0)).ToIsoString()},
                                                    {"cooldownEndTime", (now - TimeSpan(0, 1, 0)).ToIsoString()},
                                                    {"dataResetEndTime", (now + TimeSpan(1, 0, 0)).ToIsoString()},
                                                    {"itemSpawnDatas", {{{"itemId", {{"categoryId", 16}, {"tier", 1}}}, {"count", 1}},
                                                                        {{"itemId", {{"categoryId", 16}, {"tier", 2}}}, {"count", 0}}}}});
    w.SetStartLayout({text});
    w.LoadBoard();
    w.world().StepFrames(10);
    auto* source = w.SourceAt(0, 0);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->record()->ToText(), text);
    EXPECT_EQ(w.SavedCells()[0], text);
    auto j = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(j["itemtype"], 12);
    // The bag is saved partly used, one Bolt and no Wrench, to tell a continued bag from a fresh
    // one of three items.
    EXPECT_EQ(j["cooldownEndTime"], (now - TimeSpan(0, 1, 0)).ToIsoString());
    // The bag continues with exactly what the record says is left.
    EXPECT_EQ(source->spawner()->AvailableItems(), std::vector<ItemId>{BOLT});
}

TEST(TappedSource, ADamagedRecordIsRepairedAsItLoads) {
    struct Row {
        const char* name;
        nlohmann::ordered_json saved;
        int stackIndex, charges, freeTaps;
        const char* logged;  // nullptr: nothing to repair
    };
    // The crate has 3 stacks of 3, 2 and 2 charges.
    const Row rows[] = {
        {"a sound record", {{"stackIndex", 2}, {"itemSpawnRemain", 1}, {"tapPlusCount", 2}}, 2, 1, 2, nullptr},
        {"a stack index below 1", {{"stackIndex", 0}, {"itemSpawnRemain", 2}}, 1, 2, 0, "saved stackIndex 0"},
        {"a stack index beyond the last", {{"stackIndex", 9}, {"itemSpawnRemain", 1}}, 3, 1, 0, "saved stackIndex 9"},
        {"more charges than the stack holds", {{"stackIndex", 2}, {"itemSpawnRemain", 7}}, 2, 2, 0, "saved itemSpawnRemain 7"},
        {"fewer than no charges", {{"itemSpawnRemain", -4}}, 1, 0, 0, "saved itemSpawnRemain -4"},
        {"fewer than no free taps", {{"itemSpawnRemain", 3}, {"tapPlusCount", -3}}, 1, 3, 0, "saved tapPlusCount -3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SourceWorld w;
        nlohmann::ordered_json members = row.saved;
        // A refill time of now keeps the catch-up from adding charges, so the counts show the
        // repair alone.
        members["lastRefillItemTime"] = w.Now().ToIsoString();
        w.SetStartLayout({w.SourceRecord(CRATE, members)});
        // The capture has to exist before the board loads, since the repairs are logged during
        // loading.
        support::LogCapture log;
        w.LoadBoard();
        auto* source = w.SourceAt(0, 0);
        ASSERT_NE(source, nullptr);
        const SimpleSourcePlayerData saved = w.SavedRecord<SimpleSourcePlayerData>(0, 0);
        // The cast gives both pointers the same const type, which a braced list in a range-for
        // needs. The repair must reach the saved board too, not just the live record.
        for (const SimpleSourcePlayerData* record : {static_cast<const SimpleSourcePlayerData*>(source->record()), &saved}) {
            EXPECT_EQ(record->stackIndex, row.stackIndex);
            EXPECT_EQ(record->itemSpawnRemain, row.charges);
            EXPECT_EQ(record->tapPlusCount, row.freeTaps);
        }
        EXPECT_EQ(log.Has("is outside"), row.logged != nullptr);
        if (row.logged) {
            EXPECT_TRUE(log.Has(row.logged));
        }
    }
}

}  // namespace
