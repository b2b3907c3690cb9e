/*
 * Checks a clock anchored to server time, with its one-second tick, pause notice and refresh
 * slots, against a clock and a store that the tests set by hand. StartTimer sets the anchor; Now
 * then adds the whole monotonic seconds passed and a zone offset kept in the store. The fixture
 * opens the save gate before each test, since the offset is written only while that gate is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/FrameTestWorld.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/TimeManager.hpp"

using namespace dunmere;
using frame::LoadingType;
using frame::PlayerPrefsHelper;
using frame::TimeManager;
using platform::DateTime;
using platform::TimeSpan;

namespace {

class TickCounter : public engine::Component {
public:
    std::vector<DateTime> ticks;
    void OnTick(DateTime now) { ticks.push_back(now); }
protected:
    // The component takes no frame updates, so what it records comes only from its registration
    // with the time manager.
    bool WantsUpdate() const override { return false; }
};

class ServerClock : public ::testing::Test {
protected:
    // The gate is static state that outlives a test, and one test below closes it; opening it here
    // keeps the tests independent of their order.
    void SetUp() override { PlayerPrefsHelper::SetSaveData(true); }
    // Must be declared before tm, whose initialiser uses it: members are initialised in the order
    // of their declaration.
    support::FrameTestWorld w;
    TimeManager& tm = w.AddManager<TimeManager>("TimeManager", LoadingType::Auto);
};

TEST_F(ServerClock, NowIsTheServerTimePlusMonotonicSecondsPlusTheFrozenOffset) {
    w.store->SetString("UserTimeZoneOffset", "05:30:00");
    TimeManager::StartTimer(DateTime(2026, 6, 1, 12, 0, 0));
    // 12:00:00 plus 90 seconds plus 5:30 hours is 17:31:30; the 0.7 is dropped.
    w.clock->AdvanceSeconds(90.7);  // whole seconds only
    EXPECT_EQ(TimeManager::Now(), DateTime(2026, 6, 1, 17, 31, 30));
    // The player's wall clock does not matter.
    w.clock->SetUtcNow(DateTime(2030, 1, 1, 0, 0, 0));
    EXPECT_EQ(TimeManager::Now(), DateTime(2026, 6, 1, 17, 31, 30));
}

TEST_F(ServerClock, MissingOffsetStoresTheStandardOffsetOnceAndKeepsIt) {
    // The first value is the standard offset: 12:00 less 4 hours is 8:00, while the second would
    // give 9:00.
    w.clock->SetZone(TimeSpan(-4, 0, 0), TimeSpan(-3, 0, 0));  // daylight saving is not counted
    TimeManager::StartTimer(DateTime(2026, 6, 1, 12, 0, 0));
    EXPECT_EQ(TimeManager::Now(), DateTime(2026, 6, 1, 8, 0, 0));
    EXPECT_EQ(w.store->GetString("UserTimeZoneOffset"), "-04:00:00");
    // Had the new zone been taken, Now would read 21:00.
    w.clock->SetZone(TimeSpan(9, 0, 0));
    EXPECT_EQ(TimeManager::Now(), DateTime(2026, 6, 1, 8, 0, 0));
    EXPECT_EQ(TimeManager::OffsetText(TimeSpan(5, 30, 0)), "05:30:00");
}

TEST_F(ServerClock, OffsetComputedBeforeTheGateOpensIsStoredOnceItIsOpen) {
    PlayerPrefsHelper::SetSaveData(false);
    w.clock->SetZone(TimeSpan(2, 0, 0));
    TimeManager::StartTimer(DateTime(2026, 6, 1, 12, 0, 0));
    EXPECT_EQ(TimeManager::Now(), DateTime(2026, 6, 1, 14, 0, 0));
    EXPECT_FALSE(w.store->HasKey("UserTimeZoneOffset"));
    PlayerPrefsHelper::SetSaveData(true);
    // Called for its effect: the offset worked out while the gate was closed is written by this
    // call.
    TimeManager::Now();
    EXPECT_EQ(w.store->GetString("UserTimeZoneOffset"), "02:00:00");
}

TEST_F(ServerClock, UnreadableOffsetIsReplacedAndAFailingMonotonicClockFallsBackToUtc) {
    w.store->SetString("UserTimeZoneOffset", "half past");
    w.clock->SetZone(TimeSpan(1, 0, 0));
    TimeManager::StartTimer(DateTime(2026, 6, 1, 12, 0, 0));
    EXPECT_EQ(TimeManager::Now(), DateTime(2026, 6, 1, 13, 0, 0));
    EXPECT_EQ(w.store->GetString("UserTimeZoneOffset"), "01:00:00");

    // Without monotonic time the anchor is left aside: Now becomes the UTC time of 9:00 plus the
    // one-hour offset.
    w.clock->SetMonotonicFailing(true);
    w.clock->SetUtcNow(DateTime(2026, 6, 2, 9, 0, 0));
    EXPECT_EQ(TimeManager::Now(), DateTime(2026, 6, 2, 10, 0, 0));
}

TEST_F(ServerClock, TickRunsOncePerSecondOverACopyOfItsSubscribers) {
    auto& a = w.world->PersistentScene().CreateGameObject("a")->AddComponent<TickCounter>();
    tm.RegisterTimerTickEvent(&a, &TickCounter::OnTick);
    tm.RegisterTimerTickEvent(&a, &TickCounter::OnTick);
    EXPECT_EQ(a.ticks.size(), 1u);  // called at once, and only the first time
    EXPECT_FALSE(tm.IsTicking());

    std::vector<std::string> order;
    // Registering calls it at once, when there is no "late" to remove yet, so "late" is still
    // subscribed when the timer starts.
    tm.RegisterTimerTickEvent(nullptr, "remover", [&](DateTime) {
        order.push_back("remover");
        tm.DeRegisterTimerTickEvent(nullptr, "late");
    });
    tm.RegisterTimerTickEvent(nullptr, "late", [&](DateTime) { order.push_back("late"); });
    order.clear();

    TimeManager::StartTimer(DateTime(2026, 6, 1, 12, 0, 0));
    EXPECT_TRUE(tm.IsTicking());
    EXPECT_EQ(order, (std::vector<std::string>{"remover", "late"}));  // removed during the tick: still called
    a.ticks.clear();
    w.clock->AdvanceSeconds(3);
    w.StepSeconds(3);
    EXPECT_EQ(a.ticks.size(), 3u);
    // Two calls come from the tick inside StartTimer and three from "remover" alone.
    EXPECT_EQ(order.size(), 5u);  // "late" did not come back
    // A second anchor moves the clock without a second tick routine.
    TimeManager::StartTimer(DateTime(2026, 6, 1, 18, 0, 0));
    a.ticks.clear();
    w.StepSeconds(2);
    // Two routines running side by side would have given four.
    EXPECT_EQ(a.ticks.size(), 2u);
    EXPECT_EQ(a.ticks.back().Hour(), 18);
}

TEST_F(ServerClock, PauseAndResumePassTheTimeSpentPaused) {
    TimeManager::StartTimer(DateTime(2026, 6, 1, 12, 0, 0));
    std::vector<std::pair<bool, TimeSpan>> seen;
    tm.RegisterOnTimerPause(nullptr, "p", [&](bool paused, TimeSpan span) { seen.emplace_back(paused, span); });
    // A resume the platform reports without a pause first is no time spent away.
    tm.HandlePause(false);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(false, TimeSpan::Zero));
    seen.clear();
    w.world->SetApplicationPaused(true);
    w.clock->AdvanceSeconds(125);
    w.world->SetApplicationPaused(false);
    ASSERT_EQ(seen.size(), 2u);
    // The pause itself carries a zero span; the time away is known only on resume, here 125
    // seconds or 0:02:05.
    EXPECT_EQ(seen[0], std::make_pair(true, TimeSpan::Zero));
    EXPECT_EQ(seen[1], std::make_pair(false, TimeSpan(0, 2, 5)));
}

TEST(RefreshSlots, NextRefreshTimeTable) {
    struct Row {
        DateTime now;
        int minutes;
        DateTime next;
    };
    // Slots are counted from midnight, and the result is later than now even when now lies on a
    // slot: 11:00 with 60 minutes gives 12:00. With 240 minutes the slots are 0:00, 4:00, 8:00 and
    // so on, so 7:59:59 gives 8:00.
    const std::vector<Row> rows = {
        {DateTime(2026, 6, 1, 10, 20, 0), 60, DateTime(2026, 6, 1, 11, 0, 0)},
        {DateTime(2026, 6, 1, 11, 0, 0), 60, DateTime(2026, 6, 1, 12, 0, 0)},
        {DateTime(2026, 6, 1, 23, 30, 0), 60, DateTime(2026, 6, 2, 0, 0, 0)},
        {DateTime(2026, 6, 1, 0, 0, 0), 1440, DateTime(2026, 6, 2, 0, 0, 0)},
        {DateTime(2026, 6, 1, 15, 45, 10), 1440, DateTime(2026, 6, 2, 0, 0, 0)},
        {DateTime(2026, 6, 1, 7, 59, 59), 240, DateTime(2026, 6, 1, 8, 0, 0)},
        {DateTime(2026, 12, 31, 23, 59, 0), 30, DateTime(2027, 1, 1, 0, 0, 0)},
        // The calendar's last day has no next midnight: the slot stops at the calendar's end.
        {DateTime(9999, 12, 31, 23, 30, 0), 60, DateTime::MaxValue},
        // Periods that cannot cut a day fall back to the designers' period (here a day).
        {DateTime(2026, 6, 1, 10, 20, 0), 0, DateTime(2026, 6, 2, 0, 0, 0)},
        {DateTime(2026, 6, 1, 10, 20, 0), -60, DateTime(2026, 6, 2, 0, 0, 0)},
        {DateTime(2026, 6, 1, 10, 20, 0), 2000, DateTime(2026, 6, 2, 0, 0, 0)},
    };
    for (const auto& r : rows) EXPECT_EQ(TimeManager::NextRefreshTimeAt(r.now, r.minutes), r.next) << r.now << " / " << r.minutes;
    // The third argument is the fallback period: 0 cannot be used, so 60 applies and 10:20 gives
    // 11:00 instead of midnight.
    EXPECT_EQ(TimeManager::NextRefreshTimeAt(DateTime(2026, 6, 1, 10, 20, 0), 0, 60), DateTime(2026, 6, 1, 11, 0, 0));
}

}  // namespace
