#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"

using namespace dunmere::engine;

namespace {

class RoutineHost : public Component {
protected:
    bool WantsUpdate() const override { return false; }
};

struct RoutineFixture : ::testing::Test {
    World world;
    GameObject* object = world.PersistentScene().CreateGameObject("host");
    RoutineHost& host = object->AddComponent<RoutineHost>();
    std::vector<std::string> log;
};

Routine Child(std::vector<std::string>& log) {
    log.push_back("child begins");
    co_await NextFrame{};
    log.push_back("child ends");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent begins");
    co_await Child(log);
    log.push_back("parent continues");
    co_await WaitSeconds{0.5};
    log.push_back("after half a second");
}

TEST_F(RoutineFixture, NestedRoutineRunsInlineAndTheParentContinuesWhenItEnds) {
    host.StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
    world.Step(0.125);
    EXPECT_EQ(log.back(), "parent continues");
    world.StepFrames(3, 0.125);  // 0.375 s since the wait began
    EXPECT_EQ(log.back(), "parent continues");
    world.Step(0.125);
    EXPECT_EQ(log.back(), "after half a second");
    EXPECT_EQ(world.activeRoutineCount(), 0u);
}

Routine Waits(std::vector<std::string>& log, bool realtime) {
    if (realtime)
        co_await WaitRealtime{1.0};
    else
        co_await WaitSeconds{1.0};
    log.push_back("done");
}

TEST_F(RoutineFixture, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    struct Row {
        bool realtime;
        double timeScale;
        int framesUntilDone;  // frames of 0.25 s real time
    };
    for (const Row& row : {Row{false, 1.0, 4}, Row{false, 0.5, 8}, Row{true, 0.5, 4}, Row{false, 2.0, 2}}) {
        log.clear();
        Time::timeScale = row.timeScale;
        host.StartRoutine(Waits(log, row.realtime));
        int frames = 0;
        while (log.empty() && frames < 100) {
            world.Step(0.25);
            ++frames;
        }
        EXPECT_EQ(frames, row.framesUntilDone) << "realtime " << row.realtime << " scale " << row.timeScale;
    }
    Time::timeScale = 1;
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(RoutineFixture, RoutinesStopWithTheirHost) {
    struct Row {
        const char* what;
        std::function<void(RoutineFixture&, RoutineHandle)> stop;
    };
    const std::vector<Row> rows = {
        {"StopRoutine", [](RoutineFixture& f, RoutineHandle h) { f.host.StopRoutine(h); }},
        {"object deactivated", [](RoutineFixture& f, RoutineHandle) { f.object->SetActive(false); }},
        {"host destroyed", [](RoutineFixture& f, RoutineHandle) { f.host.Destroy(); }},
    };
    for (const Row& row : rows) {
        int ticks = 0;
        RoutineHandle h = host.StartRoutine(Forever(ticks));
        ASSERT_TRUE(h) << row.what;
        world.Step(0.016);
        EXPECT_EQ(ticks, 2) << row.what;
        row.stop(*this, h);
        world.StepFrames(3);
        EXPECT_EQ(ticks, 2) << row.what;
        EXPECT_EQ(world.activeRoutineCount(), 0u) << row.what;
        object->SetActive(true);
    }
}

TEST_F(RoutineFixture, AnInactiveObjectStartsNoRoutineAndWaitUntilIsTestedOncePerFrame) {
    object->SetActive(false);
    int ticks = 0;
    EXPECT_FALSE(host.StartRoutine(Forever(ticks)));
    EXPECT_EQ(ticks, 0);
    object->SetActive(true);

    int tests = 0;
    bool open = false;
    auto gate = [&]() -> Routine {
        co_await WaitUntil{[&] {
            ++tests;
            return open;
        }};
        log.push_back("through");
    };
    host.StartRoutine(gate());
    EXPECT_EQ(tests, 1);  // tested at once: already true would not suspend
    world.StepFrames(3);
    EXPECT_EQ(tests, 4);
    open = true;
    world.Step(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"through"}));
}


// Set in a routine's frame: when the frame goes, it notes whether its host was still in memory, as a
// local that touches its host on the way out (a guard, a connection) needs.
struct HostWatch {
    uint32_t slot, generation;
    bool* hostInMemory;
    ~HostWatch() { *hostInMemory = Object::Resolve(slot, generation) != nullptr; }
};

Routine WatchHost(const Component& host, bool& hostInMemory) {
    HostWatch watch{host.InstanceSlot(), host.InstanceGeneration(), &hostInMemory};
    for (;;) co_await NextFrame{};
}

TEST_F(RoutineFixture, ARoutineFrameGoesBeforeItsDestroyedHostIsFreed) {
    struct Row {
        const char* what;
        std::function<void(GameObject&, RoutineHost&)> destroy;
    };
    const std::vector<Row> rows = {
        {"host destroyed", [](GameObject&, RoutineHost& h) { h.Destroy(); }},
        {"host's object destroyed", [](GameObject& g, RoutineHost&) { g.Destroy(); }},
    };
    for (const Row& row : rows) {
        GameObject* g = world.PersistentScene().CreateGameObject("watched");
        RoutineHost& h = g->AddComponent<RoutineHost>();
        bool hostInMemory = false;
        h.StartRoutine(WatchHost(h, hostInMemory));
        world.Step(0.016);
        row.destroy(*g, h);
        world.Step(0.016);
        EXPECT_TRUE(hostInMemory) << row.what;
        EXPECT_EQ(world.activeRoutineCount(), 0u) << row.what;
    }
}

}  // namespace
