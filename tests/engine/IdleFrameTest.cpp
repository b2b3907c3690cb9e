/*
 * Checks World::SecondsUntilDue, which tells how long the world can go without a frame: 0 when
 * work needs the next frame, a number of seconds for timed work, infinity when nothing is waiting.
 * A table of cases arranges one situation each on a fresh world that has already run one step,
 * then reads the value. The remaining tests step the world and follow how the value changes for
 * frame requests, timed waits and an animator.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Routine.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/DelayedCall.hpp"
#include "engine/motion/Tween.hpp"

using namespace dunmere::engine;

namespace {

constexpr double NeverDue = std::numeric_limits<double>::infinity();

// Carries routines and animators without wanting updates itself, so the value a case reads comes
// from the work it arranged.
class IdleHost : public Component {
protected:
    bool WantsUpdate() const override { return false; }
};

struct IdleFixture : ::testing::Test {
    // These members are initialised in declaration order: the object needs the world, and the host
    // reference needs the object.
    World world;
    GameObject* object = world.PersistentScene().CreateGameObject("host");
    IdleHost& host = object->AddComponent<IdleHost>();
    IdleFixture() { world.Step(1.0 / 60); }  // the host's Start
    // Input is shared by the whole process, so a finger put down by one case would otherwise still
    // be down in the next test.
    ~IdleFixture() override { Input::Reset(); }
};

struct IdleDueCase {
    std::string what;
    std::function<void(IdleFixture&)> arrange;
    // Seconds expected from SecondsUntilDue, or NeverDue when no work is waiting.
    double due;
};

class SecondsUntilDue : public IdleFixture, public ::testing::WithParamInterface<IdleDueCase> {};

TEST_P(SecondsUntilDue, IsTheNearestWorkOfTheWorld) {
    GetParam().arrange(*this);
    const double due = world.SecondsUntilDue();
    // Infinity is compared exactly, because the difference of two infinities is not a number and
    // cannot be held against a tolerance.
    if (GetParam().due == NeverDue)
        EXPECT_EQ(due, NeverDue) << GetParam().what;
    else
        EXPECT_NEAR(due, GetParam().due, 1e-9) << GetParam().what;
}

// The duration is taken by value, so it lives in the coroutine's own frame for as long as the
// routine waits.
Routine IdleSeconds(double s) { co_await WaitSeconds{s}; }
Routine IdleRealtime(double s) { co_await WaitRealtime{s}; }
Routine IdleFrame() { co_await NextFrame{}; }
// The condition is never true, so the routine keeps waiting and its condition has to be tested
// again each frame.
Routine IdleUntil() { co_await WaitUntil{[] { return false; }}; }

INSTANTIATE_TEST_SUITE_P(
    World, SecondsUntilDue,
    ::testing::Values(
        IdleDueCase{"nothing at all", [](IdleFixture&) {}, NeverDue},
        IdleDueCase{"the nearest of two timed waits",
                [](IdleFixture& f) {
                    f.host.StartRoutine(IdleSeconds(2));
                    f.host.StartRoutine(IdleRealtime(0.5));
                },
                0.5},
        IdleDueCase{"a scaled wait at half speed takes twice as long",
                [](IdleFixture& f) {
                    // One scaled second at half speed lasts 1 / 0.5 = 2 real seconds; the result
                    // is in real time.
                    Time::timeScale = 0.5;
                    f.host.StartRoutine(IdleSeconds(1));
                },
                2.0},
        IdleDueCase{"a scaled wait with the clock stopped never comes",
                [](IdleFixture& f) {
                    Time::timeScale = 0;
                    f.host.StartRoutine(IdleSeconds(1));
                },
                NeverDue},
        IdleDueCase{"a routine waiting a frame", [](IdleFixture& f) { f.host.StartRoutine(IdleFrame()); }, 0},
        IdleDueCase{"a condition is tested every frame", [](IdleFixture& f) { f.host.StartRoutine(IdleUntil()); }, 0},
        IdleDueCase{"a stopped routine is no work",
                [](IdleFixture& f) { f.world.StopRoutine(f.host.StartRoutine(IdleFrame())); }, NeverDue},
        IdleDueCase{"a delayed call is due at its end", [](IdleFixture&) { motion::DelayedCall(1.5f, [] {}); }, 1.5},
        IdleDueCase{"a tween waits out its delay",
                [](IdleFixture& f) { motion::Tween::Scale(f.object->transform(), 2.f, 1).SetDelay(0.75f); }, 0.75},
        IdleDueCase{"a moving tween", [](IdleFixture& f) { motion::Tween::Scale(f.object->transform(), 2.f, 1); }, 0},
        IdleDueCase{"a paused tween is no work",
                [](IdleFixture& f) { motion::Tween::Scale(f.object->transform(), 2.f, 1).Pause(); }, NeverDue},
        IdleDueCase{"a finger on the screen", [](IdleFixture&) { Input::FeedPointerDown(0, {5, 5}); }, 0},
        IdleDueCase{"a component asked for a frame",
                [](IdleFixture& f) {
                    // The routine alone would be due in 3 seconds; the request for 0.2 is nearer
                    // and decides the result.
                    f.host.StartRoutine(IdleSeconds(3));
                    f.world.RequestFrameIn(0.2);
                },
                0.2},
        IdleDueCase{"a scene still loading",
                [](IdleFixture& f) {
                    // No step follows the load call, so the load is still under way when the value
                    // is read.
                    f.world.RegisterScene("Next", [](Scene&) {});
                    f.world.LoadSceneAsync("Next");
                },
                0}),
    [](const ::testing::TestParamInfo<IdleDueCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(IdleFixture, ARequestForAFrameLastsOneFrame) {
    world.RequestFrameIn(0.1);
    world.RequestFrameIn(0.3);  // the nearer request holds
    EXPECT_NEAR(world.SecondsUntilDue(), 0.1, 1e-9);
    // This step lasts about 0.017 seconds, less than the 0.1 asked for, yet the request is gone:
    // running a frame ends it, not the passing of its time.
    world.Step(1.0 / 60);
    EXPECT_EQ(world.SecondsUntilDue(), NeverDue);
}

TEST_F(IdleFixture, TimedWaitsCountDownAsTheFramesRun) {
    host.StartRoutine(IdleRealtime(1));
    world.Step(0.25);
    EXPECT_NEAR(world.SecondsUntilDue(), 0.75, 1e-9);
    world.Step(0.75);  // a long step after an idle sleep: the wait is over, the routine has ended
    EXPECT_EQ(world.SecondsUntilDue(), NeverDue);
}

TEST_F(IdleFixture, AnAnimatorAsksForTheFrameOfItsExitAndOfAChangedParameter) {
    auto& animator = object->AddComponent<motion::Animator>();
    animator.AddState({.name = "Still", .length = 2});
    animator.AddState({.name = "Next", .length = 1, .loop = true});
    // The exit time is a fraction of the clip: 0.5 of a length of 2 puts the exit at one second.
    animator.AddTransition({.from = "Still", .to = "Next", .hasExitTime = true, .exitTime = 0.5f});
    // This transition has no exit time and waits only for the trigger, so Next has no moment of
    // its own at which it must be left.
    animator.AddTransition({.from = "Next", .to = "Still", .conditions = {{"back"}}});
    world.Step(0.5);  // Start, then a quarter of the clip
    EXPECT_NEAR(world.SecondsUntilDue(), 0.5, 1e-6);  // the exit comes at one second of two
    // Brings Still to exactly one second, and the transition is taken within this same step.
    world.Step(0.5);
    EXPECT_TRUE(animator.IsInState("Next"));
    world.Step(0.5);
    EXPECT_EQ(world.SecondsUntilDue(), NeverDue);
    // Setting the trigger makes the animator due at once, without a step in between, so a sleeping
    // loop would wake to take the transition.
    animator.SetTrigger("back");
    EXPECT_EQ(world.SecondsUntilDue(), 0);
}

}  // namespace
