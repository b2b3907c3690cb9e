#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Event.hpp"
#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"

using namespace dunmere::engine;

namespace {

std::vector<std::string>* gLog = nullptr;
void Log(const std::string& s) { gLog->push_back(s); }

class Recorder : public Component {
public:
    std::string tag = "c";
    bool routineOnStart = false;
    void Awake() override { Log(tag + ".Awake"); }
    void OnEnable() override { Log(tag + ".OnEnable"); }
    void Start() override {
        Log(tag + ".Start");
        if (routineOnStart) StartRoutine(Run());
    }
    void Update() override { Log(tag + ".Update"); }
    void OnDisable() override { Log(tag + ".OnDisable"); }
    void OnDestroy() override { Log(tag + ".OnDestroy"); }
    Routine Run() {
        Log(tag + ".routine0");
        co_await NextFrame{};
        Log(tag + ".routine1");
        co_await NextFrame{};
        Log(tag + ".routine2");
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

using Steps = std::vector<std::string>;

TEST_F(LifecycleTest, FrameOrderFromActivationToDestruction) {
    World world;
    Scene& s = world.PersistentScene();
    GameObject* g = s.CreateGameObject("a");
    auto& r = g->AddComponent<Recorder>();
    r.routineOnStart = true;

    struct Row {
        const char* what;
        std::function<void()> act;
        Steps expected;
    };
    std::vector<Row> rows = {
        {"added to an active object", [] {}, {"c.Awake", "c.OnEnable"}},
        {"first frame: Start, its routine runs at once, then Update", [&] { world.Step(0.016); },
         {"c.Start", "c.routine0", "c.Update"}},
        {"second frame: Update, then the routine resumes", [&] { world.Step(0.016); }, {"c.Update", "c.routine1"}},
        {"deactivation stops routines and disables", [&] { g->SetActive(false); }, {"c.OnDisable"}},
        {"inactive: nothing runs", [&] { world.Step(0.016); }, {}},
        {"reactivation: OnEnable, no second Awake or Start", [&] {
             g->SetActive(true);
             world.Step(0.016);
         },
         {"c.OnEnable", "c.Update"}},
        {"destroy is deferred to the end of the frame", [&] {
             g->Destroy();
             Log("after Destroy");
             world.Step(0.016);
         },
         {"after Destroy", "c.OnDisable", "c.OnDestroy"}},
    };
    for (auto& row : rows) {
        row.act();
        EXPECT_EQ(Take(), row.expected) << row.what;
    }
}

TEST_F(LifecycleTest, DestroyedRefCountsAsNoneAndOwnedCallbacksStop) {
    World world;
    GameObject* g = world.PersistentScene().CreateGameObject("owner");
    auto& r = g->AddComponent<Recorder>();
    Ref<Recorder> ref(&r);
    Event<int> changed;
    int calls = 0;
    changed.Register(&r, "count", [&](int) { ++calls; });
    changed.Invoke(1);
    g->Destroy();
    EXPECT_FALSE(ref);  // none as soon as destruction is asked for
    changed.Invoke(2);
    world.Step(0.016);
    EXPECT_FALSE(ref);
    changed.Invoke(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(changed.Count(), 0u);
}

TEST_F(LifecycleTest, SceneLoadCompletesInTheNextFrame) {
    World world;
    world.RegisterScene("Level", [](Scene& s) { s.CreateGameObject("root")->AddComponent<Recorder>().tag = "lvl"; });
    bool loaded = false;
    auto op = world.LoadSceneAsync("Level", [&](Scene&) {
        Log("loaded");
        loaded = true;
    });
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(Take().empty());
    world.Step(0.016);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(Take(), (Steps{"lvl.Awake", "lvl.OnEnable", "loaded", "lvl.Start", "lvl.Update"}));
    world.UnloadSceneAsync("Level");
    world.Step(0.016);
    EXPECT_EQ(Take(), (Steps{"lvl.OnDisable", "lvl.OnDestroy"}));  // unloads complete before Update
    EXPECT_EQ(world.GetScene("Level"), nullptr);
}

// Tests and tools keep more than one World in a process; the one torn down first need not be the newest.
TEST_F(LifecycleTest, AnOlderWorldTornDownFirstLeavesTheNewerOneRunning) {
    auto older = std::make_unique<World>();
    older->PersistentScene().CreateGameObject("a")->AddComponent<Recorder>().tag = "old";
    auto newer = std::make_unique<World>();
    newer->PersistentScene().CreateGameObject("b")->AddComponent<Recorder>().tag = "new";
    Take();

    older.reset();
    EXPECT_EQ(Take(), (Steps{"old.OnDisable", "old.OnDestroy"}));
    EXPECT_EQ(World::Current(), newer.get());
    newer->StepFrames(2);
    EXPECT_EQ(Take(), (Steps{"new.Start", "new.Update", "new.Update"}));

    newer.reset();
    EXPECT_EQ(World::Current(), nullptr);
    World next;
    EXPECT_EQ(World::Current(), &next);
}

class AddsOnDestroy : public Component {
public:
    void OnDestroy() override {
        Log("adder.OnDestroy");
        Log(gameObject().AddComponent<Recorder>().Alive() ? "added alive" : "added counts as none");
    }
};

TEST_F(LifecycleTest, AComponentAddedToADyingObjectDiesWithItUnwoken) {
    World world;
    GameObject* g = world.PersistentScene().CreateGameObject("dying");
    g->AddComponent<AddsOnDestroy>();
    world.Step(0.016);
    g->Destroy();
    Recorder& late = g->AddComponent<Recorder>();
    EXPECT_FALSE(late.Alive());
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    world.Step(0.016);
    EXPECT_EQ(Take(), (Steps{"adder.OnDestroy", "added counts as none"}));
}

// An object made while its scene goes would be freed with the scene without its OnDisable and OnDestroy, and
// whatever it enlisted in (cameras, draw sources) would keep pointing at it.
class SpawnsOnDestroy : public Component {
public:
    void OnDestroy() override { gameObject().scene()->CreateGameObject("spawned")->AddComponent<Recorder>().tag = "late"; }
};

TEST_F(LifecycleTest, AnObjectMadeWhileItsSceneGoesNeverEnables) {
    struct Row {
        const char* what;
        std::function<void(World*&)> teardown;
    };
    const std::vector<Row> rows = {
        {"scene unloaded", [](World*& w) {
             w->UnloadSceneAsync("Level");
             w->Step(0.016);
         }},
        {"world destroyed", [](World*& w) {
             delete w;
             w = nullptr;
         }},
    };
    for (const Row& row : rows) {
        auto* world = new World;
        world->RegisterScene("Level", [](Scene& s) { s.CreateGameObject("spawner")->AddComponent<SpawnsOnDestroy>(); });
        world->LoadSceneAsync("Level");
        world->Step(0.016);
        Take();
        row.teardown(world);
        EXPECT_EQ(Take(), Steps{}) << row.what;
        delete world;
    }
}

TEST_F(LifecycleTest, ASingleLoadUnloadsEveryCopyOfEveryScene) {
    World world;
    world.RegisterScene("Level", [](Scene& s) { s.CreateGameObject("root")->AddComponent<Recorder>().tag = "lvl"; });
    world.RegisterScene("Menu", [](Scene& s) { s.CreateGameObject("root"); });
    world.LoadSceneAsync("Level");
    world.LoadSceneAsync("Level");  // a second copy, as engines give
    world.Step(0.016);
    Take();
    world.LoadSceneAsync("Menu", {}, LoadSceneMode::Single);
    world.Step(0.016);
    EXPECT_EQ(Take(), (Steps{"lvl.OnDisable", "lvl.OnDestroy", "lvl.OnDisable", "lvl.OnDestroy"}));
    std::vector<std::string> left;
    for (Scene* s : world.LoadedScenes()) left.push_back(s->name());
    EXPECT_EQ(left, std::vector<std::string>{"Menu"});
}

}  // namespace
