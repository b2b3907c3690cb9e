/*
 * Tests the currencies against a store and a clock the tests control: energy that refills with
 * time, spending and earning, levels gained from XP, and the events other systems hear. A test
 * writes what a previous run left, starts the clock, then adds the data manager, which loads the
 * values and catches up the refill while it starts. After that, time moves either by stepping
 * frames or by a pause and resume. Two energy keys, the amount and the start of the running unit,
 * must agree with the live asset for a restart to continue correctly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Json.hpp"

#include "economy/currency/CurrencyAssets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/DataManager.hpp"
#include "frame/FrameTestWorld.hpp"
#include "frame/TimeManager.hpp"
#include "orders/TaskEngine.hpp"

using namespace dunmere;
using frame::DataManager;
using frame::LoadingType;
using frame::TimeManager;
using platform::DateTime;
using platform::TimeSpan;

namespace {

const DateTime kServerNow(2026, 6, 1, 12, 0, 0);

// The store keeps a time as a JSON string, quotes included, so the text can be compared directly
// with what the game wrote.
std::string TimeText(DateTime t) { return nlohmann::json(t.ToIsoString()).dump(); }

// Round numbers for easy sums: energy refills one unit per 120 s up to 100, and levels need 10, 20
// and 30 XP. XP keeps a plain pointer to the level, so the level is made first; moving the bundle
// leaves the level object where it is.
economy::CurrencyAssets SmallAssets() {
    economy::CurrencyAssets a;
    a.coin = std::make_unique<economy::CurrencyCoin>("Coins", 100);
    a.gems = std::make_unique<economy::CurrencyGems>("Gems", 10);
    a.energy = std::make_unique<economy::CurrencyTimeBaseEnergy>("Energy", 100, 120);
    a.level = std::make_unique<economy::PlayerLevel>("PlayerLevel", 0);
    a.xp = std::make_unique<economy::XP>("XP", 0, a.level.get(), std::vector<int>{10, 20, 30});
    return a;
}

// A game whose previous run left this energy and refill start in the store, started at kServerNow.
void BootWithStoredEnergy(support::FrameTestWorld& w, int energy, double refillSecondsAgo,
                          economy::CurrencyAssets assets = SmallAssets()) {
    w.AddManager<TimeManager>("TimeManager", LoadingType::Auto);
    TimeManager::StartTimer(kServerNow);
    // Both keys must be in the store before the data manager is added, because the catch-up runs
    // on them during its start.
    w.store->SetInt("Energy", energy);
    w.store->SetString("Energy_Time", TimeText(kServerNow - TimeSpan::FromSeconds(refillSecondsAgo)));
    w.AddManager<DataManager>("DataManager", LoadingType::Manual, std::move(assets));
}

class Recorder : public engine::Component {
public:
    std::vector<std::string> log;
protected:
    bool WantsUpdate() const override { return false; }
};

// The tests that use the fixture's own world call Stored, if at all, before Boot. The table tests
// build a fresh world for each row, so that no stored value or listener carries over to the next.
class Currencies : public ::testing::Test {
protected:
    void Boot() {
        time = &w.AddManager<TimeManager>("TimeManager", LoadingType::Auto);
        TimeManager::StartTimer(kServerNow);
        data = &w.AddManager<DataManager>("DataManager", LoadingType::Manual, SmallAssets());
        rec = &w.world->PersistentScene().CreateGameObject("rec")->AddComponent<Recorder>();
    }
    // The store as a previous run left it.
    void Stored(int energy, DateTime refillStart) {
        w.store->SetInt("Energy", energy);
        w.store->SetString("Energy_Time", TimeText(refillStart));
    }
    economy::CurrencyTimeBaseEnergy& Energy() { return *DataManager::Energy(); }

    support::FrameTestWorld w;
    TimeManager* time = nullptr;
    DataManager* data = nullptr;
    Recorder* rec = nullptr;
};

TEST_F(Currencies, StartUpCatchUpTable) {
    // For example, 250 s ago with 120 s per unit gives 2 whole units and 10 s into the third,
    // which leaves 110 s. In the second row 50 units are due on top of 95, so the value stops at
    // 100 and the earned listeners hear nothing.
    struct Row {
        const char* what;
        int stored;
        double secondsAgo;
        int value;
        bool counting;
        int left;
        int earned;
    };
    const std::vector<Row> rows = {
        {"two units due, 10 s into the third", 0, 250, 2, true, 110, 2},
        {"closed past the cap: set to the cap, no earned listeners", 95, 120.0 * 50, 100, false, 0, 0},
        {"refill time in the future: a full unit", 40, -500, 40, true, 120, 0},
        {"nothing due yet", 40, 30, 40, true, 90, 0},
        {"at the cap already", 100, 9999, 100, false, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        support::FrameTestWorld fresh;
        auto assets = SmallAssets();
        int earned = 0;
        // Registered before the assets are handed over, because the catch-up happens inside the
        // data manager's start and a later listener would miss it.
        assets.energy->RegisterOnCurrencyEarnedEvent(nullptr, "count", [&](int v) { earned += v; });
        BootWithStoredEnergy(fresh, r.stored, r.secondsAgo, std::move(assets));
        auto& e = *DataManager::Energy();
        EXPECT_EQ(e.Value(), r.value);
        EXPECT_EQ(e.IsCountingDown(), r.counting);
        // The countdown has counted its first second as soon as it started.
        if (r.counting) {
            EXPECT_EQ(e.time + 1, r.left);
        }
        EXPECT_EQ(earned, r.earned);
    }
}

TEST_F(Currencies, ResumeTable) {
    // With 50 s left, a pause of 300 s finishes the running unit and goes 250 s beyond it: two
    // more units and 10 s of the next, so three units are added and 110 s remain. A left value of
    // -1 means the countdown must have stopped.
    struct Row {
        const char* what;
        int value;
        double paused;
        int expectValue;
        int expectLeft;
        int refilled;
    };
    // Each row starts with 50 s left in the unit (the countdown has counted one more than that).
    const std::vector<Row> rows = {
        {"short pause: the countdown goes on from 20 s", 40, 30, 40, 20, 0},
        {"long pause: over 250, k 2, three units", 40, 300, 43, 110, 3},
        {"past the cap: set to the cap", 98, 1000, 100, -1, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        support::FrameTestWorld fresh;
        BootWithStoredEnergy(fresh, r.value, 69);
        auto& e = *DataManager::Energy();
        // The start lies 69 s back, so 51 s remained and the first second has already been
        // counted.
        ASSERT_EQ(e.time, 50);
        int refilled = 0;
        e.RegisterOnCurrencyUpdateByTimer(nullptr, "count", [&](int v) { refilled += v; });

        auto* tm = TimeManager::Instance();
        tm->HandlePause(true);
        // No frame is stepped while paused, so any refill seen below comes from the resume and not
        // from the running countdown.
        fresh.clock->AdvanceSeconds(r.paused);
        tm->HandlePause(false);

        EXPECT_EQ(e.Value(), r.expectValue);
        // Here the cap is reported to the timer listeners: from 98 they hear the 2 units that
        // fitted, not the 8 that were due.
        EXPECT_EQ(refilled, r.refilled);
        if (r.expectLeft < 0) {
            EXPECT_FALSE(e.IsCountingDown());
        } else {
            EXPECT_TRUE(e.IsCountingDown());
            EXPECT_EQ(e.time + 1, r.expectLeft);
        }
        // Whatever the path, the stored pair says the same as the live asset: a restart would resume here.
        const DateTime stored = *DateTime::ParseIso(nlohmann::json::parse(fresh.store->GetString("Energy_Time")).get<std::string>());
        EXPECT_EQ(fresh.store->GetInt("Energy"), e.Value());
        if (r.expectLeft >= 0 && r.refilled > 0) {
            // The stored start is the beginning of the current unit: with 110 s left it lies 10 s
            // in the past.
            EXPECT_EQ(TimeManager::Now() - stored, TimeSpan::FromSeconds(120 - r.expectLeft));
        }
    }
}

TEST_F(Currencies, CountdownRefillsOneUnitAndStopsAtTheCap) {
    // 115 of 120 s have passed, so the last unit below the cap is due in 5 s and six seconds of
    // frames are enough to reach it.
    Stored(99, kServerNow - TimeSpan::FromSeconds(115));
    Boot();
    auto& e = Energy();
    std::vector<std::string> events;
    // The listener comes after the start of the countdown, so the stop at the cap is the first
    // event it hears.
    e.RegisterTimerStartOrStop(nullptr, "ss", [&](bool started, bool) { events.push_back(started ? "start" : "stop"); });
    ASSERT_EQ(e.time + 1, 5);
    w.clock->AdvanceSeconds(6);
    w.StepSeconds(6);
    EXPECT_EQ(e.Value(), 100);
    EXPECT_FALSE(e.IsCountingDown());
    EXPECT_EQ(events, (std::vector<std::string>{"stop"}));

    // Spending from the cap starts a full unit from now, and the store has both keys of it.
    bool sawOld = false;
    // The success callback runs before the amount is taken off, so it still sees 100.
    e.Remove(1, [&] { sawOld = e.Value() == 100; });
    EXPECT_TRUE(sawOld);
    EXPECT_EQ(e.Value(), 99);
    EXPECT_TRUE(e.IsCountingDown());
    EXPECT_EQ(e.time + 1, 120);
    EXPECT_EQ(w.store->GetInt("Energy"), 99);
    EXPECT_EQ(w.store->GetString("Energy_Time"), TimeText(TimeManager::Now()));

    // Buying above the cap stops the countdown.
    events.clear();
    // The cap limits the refill but not what is added: 99 plus 10 gives 109.
    e.Add(10);
    EXPECT_EQ(e.Value(), 109);
    EXPECT_FALSE(e.IsCountingDown());
    EXPECT_EQ(events, (std::vector<std::string>{"stop"}));
}

TEST_F(Currencies, ShortagesChangeNothingAndNegativeAmountsAreRefused) {
    Boot();
    auto* coin = DataManager::Coin();
    int fails = 0, successes = 0;
    // A removal is all or nothing: 150 from a balance of 100 takes no coins and calls the failure
    // callback.
    coin->Remove(150, [&] { ++successes; }, [&] { ++fails; });
    EXPECT_EQ(coin->Value(), 100);
    DataManager::Energy()->Remove(101, [&] { ++successes; }, [&] { ++fails; });
    EXPECT_EQ(DataManager::Energy()->Value(), 100);
    coin->Add(-5, {}, [&] { ++fails; });
    coin->Remove(-5, {}, [&] { ++fails; });
    EXPECT_EQ(coin->Value(), 100);
    // Two shortages and two negative amounts, each failing exactly once.
    EXPECT_EQ(fails, 4);
    EXPECT_EQ(successes, 0);

    // An unknown currency id does nothing and calls nothing.
    data->AddCurrency(1, 5, [&] { ++successes; }, [&] { ++fails; });
    data->Subtract(6, 5, [&] { ++successes; }, [&] { ++fails; });
    EXPECT_EQ(fails + successes, 4);
}

TEST_F(Currencies, XpRaisesOneLevelPerGainAndReportsTheNewTotal) {
    Boot();
    std::vector<int> totals;
    data->RegisterOnXpEarnedEvent(nullptr, "totals", [&](int t) { totals.push_back(t); });
    auto* xp = DataManager::XP();
    auto* level = DataManager::Level();
    xp->Add(40);  // enough for two levels: one now, the rest waits
    // The first level costs 10 of the 40 XP. The 30 left would pay for the second level, which
    // costs 20, but it is granted on the next gain.
    EXPECT_EQ(level->Value(), 1);
    EXPECT_EQ(xp->Value(), 30);
    EXPECT_EQ(totals, std::vector<int>{40});
    xp->Add(10);
    EXPECT_EQ(level->Value(), 2);
    // The reported total adds the XP spent on levels to what is held: 10 plus 30 gives 40, then 10
    // plus 20 plus the 20 left gives 50.
    EXPECT_EQ(totals, (std::vector<int>{40, 50}));
    EXPECT_EQ(DataManager::TotalEarnedXP(), 50);
    // Past the table the last threshold repeats.
    level->SetValue(5);
    xp->SetValue(0);
    EXPECT_EQ(xp->TergetXp(), 30);
    // Level 5 has used five thresholds, and the table has three, so the last one counts three
    // times.
    EXPECT_EQ(xp->TotalEarnedXP(), 10 + 20 + 30 + 30 + 30);
}

TEST_F(Currencies, TaskEngineHearsEarnsAndSpendsAsOneEventEach) {
    auto& engine = w.AddManager<orders::TaskEngine>("TaskEngine", LoadingType::Auto);
    Boot();
    std::vector<std::string> seen;
    for (auto id : {orders::TaskId::CoinEarn, orders::TaskId::EnergySpend, orders::TaskId::GemSpend})
        engine.RegisterAction(id, nullptr, "rec", [&](const orders::BaseTaskTriggerData& d) {
            // Each entry is written as task id, amount and the coin balance at that moment, which
            // shows whether the event came before or after the balance changed.
            seen.push_back(std::to_string(int(d.taskId)) + ":" + std::to_string(d.value) + "@" +
                           std::to_string(DataManager::Coin()->Value()));
        });
    DataManager::Coin()->Add(25);
    DataManager::Energy()->Remove(30);
    DataManager::Gems()->Remove(4);
    // Coins are announced before the balance rises.
    EXPECT_EQ(seen, (std::vector<std::string>{"2:25@100", "6:30@125", "3:4@125"}));
}

TEST(CurrencyContent, ShippedAssetsAreComplete) {
    std::vector<std::string> errors;
    auto assets = economy::CurrencyAssets::Load(platform::AppPaths::DefaultContentDir() / "currencies.json", &errors);
    ASSERT_TRUE(assets);
    EXPECT_TRUE(errors.empty());
    EXPECT_GE(assets->xp->listOfXp.size(), 30u);
    EXPECT_GT(assets->energy->unitTimeUpdate, 0);
    EXPECT_EQ(assets->coin->prefsKey, "Coins");

    errors.clear();
    // Bad fields do not make the parse fail: it still returns assets and lists the problems, so a
    // caller has to look at the errors too. The empty coin, gems and level objects are accepted.
    auto broken = economy::CurrencyAssets::Parse(R"({"coin":{},"gems":{},"energy":{"unitTimeUpdate":0},"xp":{"listOfXp":[]},"level":{}})", &errors);
    ASSERT_TRUE(broken);
    EXPECT_EQ(errors.size(), 2u);  // the interval and the empty XP table
}

}  // namespace
