#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/Gradient.hpp"
#include "MotionFixture.hpp"

using namespace dunmere::engine;
using namespace dunmere::engine::motion;

namespace {

TEST(AnimationCurve, SamplesHermiteSegmentsAndHoldsTheEnds) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    const AnimationCurve eased = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve flat = AnimationCurve::Constant(0, 1, 3);
    const AnimationCurve step({{0, 0, 0, Keyframe::Constant}, {1, 1, 0, 0}});
    // An overshoot like the pop-in curves: up to 1.2 at 0.7 with a flat top, then settles at 1.
    const AnimationCurve pop({{0, 0, 0, 2}, {0.7f, 1.2f, 0, 0}, {1, 1, 0, 0}});
    const AnimationCurve none;
    struct Row {
        const char* name;
        const AnimationCurve& curve;
        float t, expected;
    } rows[] = {
        {"linear mid", linear, 0.5f, 1},    {"linear end", linear, 2, 4},       {"linear before", linear, -1, 0},
        {"linear after", linear, 3, 4},     {"ease mid", eased, 0.5f, 0.5f},    {"ease quarter", eased, 0.25f, 0.15625f},
        {"constant", flat, 0.4f, 3},        {"step holds", step, 0.99f, 0},     {"step key", step, 1, 1},
        {"pop peak", pop, 0.7f, 1.2f},      {"pop rise", pop, 0.35f, 0.775f},   {"pop settle", pop, 0.85f, 1.1f},
        {"pop past end", pop, 1.05f, 1},    {"no keys", none, 0.5f, 0},
    };
    for (const Row& r : rows) EXPECT_NEAR(r.curve.Evaluate(r.t), r.expected, 1e-5f) << r.name;

    AnimationCurve built;
    built.AddKey(1, 10);
    built.AddKey(0, 0);
    EXPECT_EQ(built.AddKey(1, 5), 1);  // same time: replaced, order kept
    EXPECT_EQ(built.length(), 2);
    EXPECT_NEAR(built.Evaluate(0.5f), 2.5f, 1e-5f);
}

TEST(Gradient, BlendsAndStepsColourAndAlphaSeparately) {
    Gradient g;
    g.SetKeys({{Color{0, 0, 1, 1}, 1}, {Color{1, 0, 0, 1}, 0}}, {{0, 0}, {1, 1}});
    Gradient empty;
    struct Row {
        GradientMode mode;
        float t;
        Color expected;
    } rows[] = {
        {GradientMode::Blend, 0, {1, 0, 0, 0}},        {GradientMode::Blend, 0.25f, {0.75f, 0, 0.25f, 0.25f}},
        {GradientMode::Blend, 1, {0, 0, 1, 1}},        {GradientMode::Blend, -1, {1, 0, 0, 0}},
        {GradientMode::Blend, 2, {0, 0, 1, 1}},        {GradientMode::Fixed, 0.25f, {0, 0, 1, 1}},
        {GradientMode::Fixed, 0, {1, 0, 0, 0}},        {GradientMode::Fixed, 0.5f, {0, 0, 1, 1}},
        {GradientMode::Fixed, 0.75f, {0, 0, 1, 1}},
    };
    for (const Row& r : rows) {
        g.mode = r.mode;
        const Color c = g.Evaluate(r.t);
        EXPECT_NEAR(c.r, r.expected.r, 1e-6f) << r.t;
        EXPECT_NEAR(c.g, r.expected.g, 1e-6f) << r.t;
        EXPECT_NEAR(c.b, r.expected.b, 1e-6f) << r.t;
        EXPECT_NEAR(c.a, r.expected.a, 1e-6f) << r.t;
    }
    EXPECT_EQ(empty.Evaluate(0.3f), Color::White());
}

class AnimatorTest : public MotionFixture {
protected:
    Animator& Build() {
        auto& a = object->AddComponent<Animator>();
        for (const char* name : {"Idle", "Pop", "Out"}) {
            std::string n = name;
            a.AddState({.name = n,
                        .length = n == "Idle" ? 1.f : 0.5f,
                        .loop = n == "Idle",
                        .clip = n == "Out" ? "OutClip" : "",
                        .onPose = [this, n](float t) { poses.push_back(n + " " + std::to_string(t)); },
                        .onEnter = [this, n] { log.push_back("enter " + n); },
                        .onExit = [this, n] { log.push_back("exit " + n); }});
        }
        a.AddTransition({.from = "Idle", .to = "Pop", .conditions = {{"pop", AnimatorCondition::If}}});
        a.AddTransition({.from = "Pop", .to = "Idle", .hasExitTime = true});
        a.AddTransition({.from = "", .to = "Out", .conditions = {{"hide", AnimatorCondition::If},
                                                                 {"level", AnimatorCondition::Greater, 2}}});
        return a;
    }
    std::vector<std::string> log, poses;
};

TEST_F(AnimatorTest, TransitionsOnParametersAndOnClipEnd) {
    Animator& a = Build();
    EXPECT_EQ(a.GetCurrentState().name, "Idle");  // entered on enable
    Step(12);                                      // a looping clip plays on: 1.5 plays
    EXPECT_EQ(a.GetCurrentState().name, "Idle");
    EXPECT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 1.5f);
    EXPECT_EQ(poses.back(), "Idle " + std::to_string(0.5f));

    a.SetTrigger("pop");
    Step(1);
    EXPECT_EQ(a.GetCurrentState().name, "Pop");
    EXPECT_FALSE(a.GetBool("pop"));  // the trigger was used up
    Step(3);
    EXPECT_EQ(a.GetCurrentState().name, "Pop");
    Step(1);  // 4 frames of 0.125 s reach the end of the 0.5 s clip
    EXPECT_EQ(a.GetCurrentState().name, "Idle");

    a.SetBool("hide", true);
    a.SetInteger("level", 2);
    Step(2);
    EXPECT_TRUE(a.IsInState("Idle"));  // one condition of two is not enough
    a.SetInteger("level", 3);
    Step(1);
    EXPECT_TRUE(a.IsInState("Out"));
    Step(4);
    EXPECT_TRUE(a.IsInState("Out"));  // from any state, but not into itself again
    EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Pop", "exit Pop", "enter Idle",
                                             "exit Idle", "enter Out"}));
}

TEST_F(AnimatorTest, PlayClipLengthsAndTimeModes) {
    Animator& a = Build();
    Step(2);
    a.Play("Idle");  // already playing: goes on
    EXPECT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 0.25f);
    a.Play("Idle", 0);
    EXPECT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 0);
    a.Play("Nowhere");
    EXPECT_TRUE(a.IsInState("Idle"));

    EXPECT_EQ(a.ClipLength("OutClip"), 0.5f);
    EXPECT_EQ(a.ClipLength("Out"), 0);  // looked up by clip, not by state

    Time::timeScale = 0;
    Step(2);
    EXPECT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 0);
    a.unscaledTime = true;
    Step(2);
    EXPECT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 0.25f);

    object->SetActive(false);
    EXPECT_EQ(a.GetCurrentState().name, "");
    a.Play("Out");  // chosen while off: kept when it comes back
    object->SetActive(true);
    EXPECT_TRUE(a.IsInState("Out"));
}

}  // namespace
