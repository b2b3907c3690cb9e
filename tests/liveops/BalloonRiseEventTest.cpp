// The balloon rise's life cycle over a fake clock: cycles starting, ending and coming back across launches
// and time away, the end on the countdown, and what start-up does with a bad schedule, a bad record or a
// remote document switching the event.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/RemoteTuning.hpp"
#include "economy/EconomyTestWorld.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/util/Constants.hpp"
#include "liveops/BalloonRiseEventManager.hpp"
#include "liveops/LiveEventSchedule.hpp"
#include "platform/FrameCommit.hpp"
#include "services/remote/RemoteConfigs.hpp"

using namespace dunmere;
using liveops::BalloonRiseEventManager;
using liveops::BalloonRisePlayerData;
using platform::DateTime;

namespace {

// Three days on from Monday 5 January 2026, four days off.
const data::BalloonRiseConfigData SCHEDULE{true, 1, "05-01-2026 00:00:00", 3 * 24 * 60, 4 * 24 * 60};

// One launch of the event alone at `now`, on a store shared by the launches of a test.
struct Launch {
    Launch(std::shared_ptr<platform::KeyValueStore> store, DateTime now, data::BalloonRiseConfigData config = SCHEDULE)
        : world(std::move(store)) {
        frame::TimeManager::StartTimer(now);
        data::RemoteAsset<data::BalloonRiseConfigData>() = config;
        manager = &world.AddManager<BalloonRiseEventManager>("BalloonRiseEventManager", frame::LoadingType::Manual);
        world.world->StepFrames(3);
    }
    ~Launch() { data::ResetRemoteAssets(); }

    BalloonRisePlayerData Saved() {
        platform::FrameCommit::Run();
        return platform::FromJsonText<BalloonRisePlayerData>(world.store->GetString(frame::PrefsConstant::BalloonRisePrefs))
            .value_or(BalloonRisePlayerData{});
    }

    support::EconomyTestWorld world;
    BalloonRiseEventManager* manager = nullptr;
};

std::shared_ptr<platform::KeyValueStore> NewStore() { return std::make_shared<platform::MemoryKeyValueStore>(); }

TEST(BalloonRiseSchedule, ReferenceDatesReadOnlyInTheirExactForm) {
    EXPECT_EQ(liveops::LiveEventSchedule::ParseReferenceDate("05-01-2026 00:00:00"), DateTime(2026, 1, 5, 0, 0, 0));
    EXPECT_EQ(liveops::LiveEventSchedule::ParseReferenceDate("31-12-2025 23:59:59"), DateTime(2025, 12, 31, 23, 59, 59));
    for (const char* bad : {"2026-01-05T00:00:00", "5-01-2026 00:00:00", "31-02-2026 00:00:00", "05-13-2026 00:00:00",
                            "05-01-2026 24:00:00", "05-01-2026 00:00:00 ", "", "aa-bb-cccc dd:ee:ff"})
        EXPECT_FALSE(liveops::LiveEventSchedule::ParseReferenceDate(bad)) << bad;
}

// Launch after launch on one store: a cycle runs, a relaunch in it keeps its record, the pause between
// cycles waits, the next cycle is a new run, and a whole cycle spent away counts as one run missed.
TEST(BalloonRiseSchedule, CyclesStartEndAndComeBackAcrossLaunches) {
    struct Step {
        const char* name;
        DateTime now;
        bool running;
        int runCount;
        DateTime start, end;
    };
    const Step steps[] = {
        {"first day of the first cycle", DateTime(2026, 1, 5, 9, 0, 0), true, 1, DateTime(2026, 1, 5), DateTime(2026, 1, 8)},
        {"a relaunch in the same cycle", DateTime(2026, 1, 7, 22, 0, 0), true, 1, DateTime(2026, 1, 5), DateTime(2026, 1, 8)},
        {"the pause: the next cycle waits", DateTime(2026, 1, 9, 12, 0, 0), false, 2, DateTime(2026, 1, 12), DateTime(2026, 1, 15)},
        {"the second cycle", DateTime(2026, 1, 12, 8, 0, 0), true, 2, DateTime(2026, 1, 12), DateTime(2026, 1, 15)},
        {"away over the third cycle", DateTime(2026, 1, 27, 10, 0, 0), true, 3, DateTime(2026, 1, 26), DateTime(2026, 1, 29)},
    };
    auto store = NewStore();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Launch launch(store, step.now);
        EXPECT_TRUE(launch.manager->IsLoaded());
        EXPECT_EQ(launch.manager->IsEventRunning(), step.running);
        EXPECT_EQ(launch.manager->eventStartTime, step.start);
        EXPECT_EQ(launch.manager->EndTime(), step.end);
        const BalloonRisePlayerData saved = launch.Saved();
        EXPECT_EQ(saved.runCount, step.runCount);
        EXPECT_EQ(saved.isStarted, step.running);
        EXPECT_EQ(saved.isAnnounced, step.running);
        EXPECT_EQ(saved.eventStartTime, step.start);
    }
}

// The countdown ends the cycle in its last second; the next launch after the end starts the next run.
TEST(BalloonRiseSchedule, TheCountdownEndsTheCycleAndTheNextLaunchMovesOn) {
    auto store = NewStore();
    {
        Launch launch(store, DateTime(2026, 1, 7, 23, 59, 55));
        ASSERT_TRUE(launch.manager->IsEventRunning());
        launch.manager->OnCollectItem(4);
        launch.world.clock->AdvanceSeconds(5);
        launch.world.StepSeconds(6);
        EXPECT_FALSE(launch.manager->IsEventRunning());
        const BalloonRisePlayerData saved = launch.Saved();
        EXPECT_TRUE(saved.isEnded);
        EXPECT_TRUE(saved.canClearItems) << "its balloons go at the next chance";
        EXPECT_EQ(saved.remainingToAdd, 4);
    }
    Launch next(store, DateTime(2026, 1, 12, 0, 0, 1));
    EXPECT_TRUE(next.manager->IsEventRunning());
    const BalloonRisePlayerData saved = next.Saved();
    EXPECT_EQ(saved.runCount, 2);
    EXPECT_FALSE(saved.isEnded);
    EXPECT_EQ(saved.remainingToAdd, 0);
}

// Start-up always reports loaded; a schedule that cannot be read, a period of 0 or a switched-off event
// leave it off, and a record that does not read is kept aside for a fresh one.
TEST(BalloonRiseSchedule, BadScheduleRecordOrSwitchLeavesItOffAndStartUpGoesOn) {
    struct Row {
        const char* name;
        std::function<void(data::BalloonRiseConfigData&)> config;
        std::string storedRecord;
        bool running;
    };
    const Row rows[] = {
        {"as designed", [](auto&) {}, "", true},
        {"reference date in another form", [](auto& c) { c.referenceDate = "2026-01-05T00:00:00"; }, "", false},
        {"no reference date", [](auto& c) { c.referenceDate.clear(); }, "", false},
        {"cycles of 0 minutes", [](auto& c) { c.duration = 0; }, "", false},
        {"no pause between cycles", [](auto& c) { c.eventInterval = 0; }, "", false},
        {"switched off", [](auto& c) { c.isEnable = false; }, "", false},
        {"below the unlock level", [](auto& c) { c.unlockLevel = 40; }, "", false},
        {"a record that does not read", [](auto&) {}, "{not json", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto store = NewStore();
        if (!row.storedRecord.empty()) store->SetString(frame::PrefsConstant::BalloonRisePrefs, row.storedRecord);
        data::BalloonRiseConfigData config = SCHEDULE;
        row.config(config);
        Launch launch(store, DateTime(2026, 1, 5, 9, 0, 0), config);
        EXPECT_TRUE(launch.manager->IsLoaded());
        EXPECT_EQ(launch.manager->IsEventRunning(), row.running);
        if (!row.storedRecord.empty()) {
            EXPECT_EQ(store->GetString(std::string(frame::PrefsConstant::BalloonRisePrefs) + "_Backup_1"), row.storedRecord);
            EXPECT_EQ(launch.Saved().runCount, 1);
        }
    }
}

// The remote document switches the event: off leaves a running record as it is, on starts it.
TEST(BalloonRiseSchedule, RemoteDocumentSwitchesTheEventOnAndOff) {
    auto store = NewStore();
    { Launch first(store, DateTime(2026, 1, 5, 9, 0, 0)); }
    const std::string before = store->GetString(frame::PrefsConstant::BalloonRisePrefs);
    struct Row {
        const char* document;
        bool running;
    };
    for (const Row& row : {Row{R"({"isEnable":false})", false}, Row{R"({"isEnable":true,"unlockLevel":1})", true}}) {
        SCOPED_TRACE(row.document);
        support::EconomyTestWorld world(store);
        frame::TimeManager::StartTimer(DateTime(2026, 1, 6, 9, 0, 0));
        data::RemoteAsset<data::BalloonRiseConfigData>() = SCHEDULE;
        services::remote::BalloonRiseConfig remote;
        remote.Init(row.document);
        auto& manager = world.AddManager<BalloonRiseEventManager>("BalloonRiseEventManager", frame::LoadingType::Manual);
        world.world->StepFrames(3);
        EXPECT_EQ(manager.IsEventRunning(), row.running);
        if (!row.running) EXPECT_EQ(store->GetString(frame::PrefsConstant::BalloonRisePrefs), before) << "left as it was";
        data::ResetRemoteAssets();
    }
}

}  // namespace
