/*
 * Checks in which frame the start-up sequencer switches each manager on, and when it finishes.
 * Every boot scene is built from a list of entries and stepped frame by frame, while the managers
 * write the frame of their wake-up into a map reached through a global pointer. That pointer must
 * be set before the scene is stepped, because the managers write through it without a check. Two
 * tests outside the table look at the registered instance after a duplicate has removed itself and
 * after a scene reload.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "frame/Manager.hpp"
#include "frame/ManagerLoader.hpp"

using namespace dunmere;
using frame::LoadingType;

namespace {

// The moment at which a test manager calls OnLoadingDone, which is what a Manual gate waits for.
enum class Report { Never, AtCreation, InFirstFrame };

// Where each manager was switched on and registered, in frames.
std::map<std::string, int64_t>* gSwitchedOn = nullptr;

// The number serves only to make distinct types: an instance is registered per type, so two
// entries with the same N compete for one place and the later one is the duplicate.
template <int N>
class TestManager : public frame::Manager<TestManager<N>> {
public:
    Report report = Report::Never;

protected:
    // Runs for the manager that gets registered and not for a duplicate, which is why the rows
    // with "A2" expect no entry of that name.
    void OnManagerAwake() override {
        (*gSwitchedOn)[this->gameObject().name()] = engine::Time::frameCount;
        if (report == Report::AtCreation) this->OnLoadingDone();
    }
    void Start() override {
        // Reporting from Start comes too late for the sequencer to go on in the same frame, so the
        // next manager is switched on one frame later.
        if (report == Report::InFirstFrame) this->OnLoadingDone();
    }
};

struct Entry {
    std::string name;
    int type;  // which TestManager<N>: equal types make a duplicate
    LoadingType loading;
    Report report;
};

void AddManager(engine::Scene& scene, frame::ManagerLoader& loader, const Entry& e) {
    engine::GameObject* g = scene.CreateGameObject(e.name);
    // Inactive before any component is added, so the manager does not wake until the sequencer
    // opens its gate. By then its report field has been set, which happens only after AddComponent
    // returns.
    g->SetActive(false);
    auto& gate = g->AddComponent<frame::ManagerInstanceLoader>(e.loading);
    switch (e.type) {
        case 0: g->AddComponent<TestManager<0>>().report = e.report; break;
        case 1: g->AddComponent<TestManager<1>>().report = e.report; break;
        // Every number other than 0 and 1 ends up here, so entries of type 2 and 3 would be
        // duplicates of each other.
        default: g->AddComponent<TestManager<2>>().report = e.report; break;
    }
    // The order of this list is the order in which the managers are switched on.
    loader.managers.emplace_back(&gate);
}

void RegisterBootScene(engine::World& world, std::vector<Entry> entries) {
    // The entries are captured by value because the scene is built later, when it is loaded, and
    // once more on a reload; the caller's vector need not exist by then.
    world.RegisterScene("Boot", [entries](engine::Scene& scene) {
        auto& loader = scene.CreateGameObject("ManagerLoader")->AddComponent<frame::ManagerLoader>();
        for (const Entry& e : entries) AddManager(scene, loader, e);
    });
}

// Steps until the sequencer finishes (or a bound is hit); returns the frame it finished in, or -1.
int64_t RunToFinish(engine::World& world, int maxFrames = 10) {
    for (int i = 0; i < maxFrames; ++i) {
        world.Step(1.0 / 60);
        // Looked up after every step, since there is no loader until the scene has been loaded.
        auto* loader = world.FindObjectOfType<frame::ManagerLoader>();
        if (loader && loader->IsFinished()) return engine::Time::frameCount;
    }
    return -1;
}

struct Row {
    const char* what;
    std::vector<Entry> entries;
    std::map<std::string, int64_t> switchedOn;  // frame in which each registered manager was created
    // A value of -1 expects the sequence to be still waiting when RunToFinish gives up.
    int64_t finishedIn;                          // the boot scene's load completes in frame 1
};

class StartupSequence : public ::testing::TestWithParam<Row> {
protected:
    // The map belongs to the fixture, so each row starts with an empty one.
    void SetUp() override { gSwitchedOn = &switchedOn; }
    void TearDown() override { gSwitchedOn = nullptr; }
    std::map<std::string, int64_t> switchedOn;
};

TEST_P(StartupSequence, SwitchesManagersOnBehindTheirGates) {
    const Row& row = GetParam();
    // Local to the test body, so the world and its managers are gone before TearDown clears the
    // pointer.
    engine::World world;
    RegisterBootScene(world, row.entries);
    world.LoadSceneAsync("Boot");
    EXPECT_EQ(RunToFinish(world), row.finishedIn) << row.what;
    EXPECT_EQ(switchedOn, row.switchedOn) << row.what;
}

// Three different types, so none of these counts as a duplicate of another.
const Entry AutoA{"A", 0, LoadingType::Auto, Report::Never};
const Entry AutoB{"B", 1, LoadingType::Auto, Report::Never};
const Entry AutoC{"C", 2, LoadingType::Auto, Report::Never};

// To trace the row with two first-frame reporters: A wakes and reports in frame 1, the sequencer
// goes on in frame 2 and switches B on, B reports in that frame, and the sequence finishes in
// frame 3. Reports made during wake-up cost nothing, so those rows stay in frame 1.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupSequence,
    ::testing::Values(
        Row{"an empty list finishes at once", {}, {}, 1},
        Row{"only Auto managers all start in the first frame", {AutoA, AutoB, AutoC}, {{"A", 1}, {"B", 1}, {"C", 1}}, 1},
        Row{"a Manual manager reporting during its creation costs no frame",
            {AutoA, {"B", 1, LoadingType::Manual, Report::AtCreation}, AutoC},
            {{"A", 1}, {"B", 1}, {"C", 1}}, 1},
        Row{"a Manual manager reporting in its first frame holds the chain exactly one frame",
            {AutoA, {"B", 1, LoadingType::Manual, Report::InFirstFrame}, AutoC},
            {{"A", 1}, {"B", 1}, {"C", 2}}, 2},
        Row{"two first-frame reporters in a row cost a frame each",
            {{"A", 0, LoadingType::Manual, Report::InFirstFrame}, {"B", 1, LoadingType::Manual, Report::InFirstFrame}},
            {{"A", 1}, {"B", 2}}, 3},
        Row{"a Manual manager that never reports holds start-up",
            {AutoA, {"B", 1, LoadingType::Manual, Report::Never}, AutoC}, {{"A", 1}, {"B", 1}}, -1},
        Row{"an Auto gate ignores the manager's reports", {{"A", 0, LoadingType::Auto, Report::AtCreation}, AutoB},
            {{"A", 1}, {"B", 1}}, 1},
        Row{"a duplicate removes itself and the sequence goes on", {AutoA, {"A2", 0, LoadingType::Auto, Report::Never}, AutoB},
            {{"A", 1}, {"B", 1}}, 1},
        Row{"a Manual duplicate does not hold start-up",
            {AutoA, {"A2", 0, LoadingType::Manual, Report::InFirstFrame}, AutoB}, {{"A", 1}, {"B", 1}}, 1}),
    [](const ::testing::TestParamInfo<Row>& p) { return "Row" + std::to_string(p.index); });

TEST(StartupSequenceDuplicate, FirstManagerStaysRegisteredAfterTheDuplicateIsGone) {
    std::map<std::string, int64_t> switchedOn;
    gSwitchedOn = &switchedOn;
    engine::World world;
    RegisterBootScene(world, {AutoA, {"A2", 0, LoadingType::Auto, Report::Never}});
    world.LoadSceneAsync("Boot");
    // Steps a fixed number of frames instead of stopping at the finish, which leaves time for the
    // duplicate's object to be removed before it is looked for.
    world.StepFrames(3);
    ASSERT_NE(TestManager<0>::Instance(), nullptr);
    EXPECT_EQ(TestManager<0>::Instance()->gameObject().name(), "A");
    EXPECT_EQ(world.GetScene("Boot")->Find("A2"), nullptr);
    gSwitchedOn = nullptr;
}

TEST(StartupSequenceReload, ManagerOfAReloadedSceneRegistersAgainAndStartsNotLoaded) {
    std::map<std::string, int64_t> switchedOn;
    gSwitchedOn = &switchedOn;
    engine::World world;
    RegisterBootScene(world, {{"A", 0, LoadingType::Manual, Report::InFirstFrame}});
    world.LoadSceneAsync("Boot");
    ASSERT_EQ(RunToFinish(world), 2);
    TestManager<0>* first = TestManager<0>::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsLoaded());

    world.UnloadSceneAsync("Boot");
    world.StepFrames(2);
    EXPECT_EQ(TestManager<0>::Instance(), nullptr);  // gone with its scene, never cleared by hand

    // Emptied so that the entry compared at the end can only come from the second load.
    switchedOn.clear();
    world.LoadSceneAsync("Boot");
    // The frame count runs on across loads, so the expectation is relative. The first run ended in
    // frame 2 and two more steps make 4, so the load completes in frame 5 and the sequence
    // finishes in frame 6.
    const int64_t loadFrame = engine::Time::frameCount + 1;
    EXPECT_EQ(RunToFinish(world), loadFrame + 1);  // the new gate held the new sequence again
    TestManager<0>* second = TestManager<0>::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(switchedOn, (std::map<std::string, int64_t>{{"A", loadFrame}}));
    EXPECT_TRUE(second->IsLoaded());
    gSwitchedOn = nullptr;
}

}  // namespace
