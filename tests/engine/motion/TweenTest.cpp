#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/motion/DelayedCall.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/motion/TweenSystem.hpp"
#include "MotionFixture.hpp"

using namespace dunmere::engine;
using namespace dunmere::engine::motion;

namespace {

class TweenTest : public MotionFixture {};

// Counts every callback of a tween.
struct Calls {
    int start = 0, update = 0, complete = 0, kill = 0;
    Tween& Watch(Tween& tw) {
        return tw.OnStart([this] { ++start; })
            .OnUpdate([this] { ++update; })
            .OnComplete([this] { ++complete; })
            .OnKill([this] { ++kill; });
    }
};

TEST(Ease, SamplesAndEnds) {
    struct Row {
        Ease ease;
        float t, expected;
    } rows[] = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.1339746f},   {Ease::OutCirc, 0.5f, 0.8660254f},  {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::Unset, 0.5f, 0.75f},
    };
    for (const Row& r : rows) EXPECT_NEAR(Evaluate(r.ease, r.t), r.expected, 1e-5f) << int(r.ease);
    for (int e = int(Ease::Unset); e <= int(Ease::Custom); ++e) {
        EXPECT_EQ(Evaluate(Ease(e), 0.f), 0.f) << e;
        EXPECT_EQ(Evaluate(Ease(e), 1.f), 1.f) << e;
    }
    EXPECT_EQ(int(Ease::OutBack), 27);  // designers' data stores eases by number
}

TEST_F(TweenTest, EveryKindEndsOnItsEndValue) {
    GameObject* parent = Make("parent");
    parent->transform().localPosition = {10, 0, 0};
    object->SetParent(parent);
    float alpha = 1;
    Vec2 v2{0, 0};
    Color color = Color::White();
    struct Row {
        std::string name;
        std::function<Tween()> make;
        std::function<bool()> atEnd;
    } rows[] = {
        {"Move", [&] { return Tween::Move(t, {1, 2, 3}, 1); }, [&] { return t.position() == Vec3{1, 2, 3}; }},
        {"MoveX", [&] { return Tween::MoveX(t, 4, 1); }, [&] { return t.position().x == 4; }},
        {"MoveY", [&] { return Tween::MoveY(t, 5, 1); }, [&] { return t.position().y == 5; }},
        {"LocalMove", [&] { return Tween::LocalMove(t, {1, 1, 0}, 1); }, [&] { return t.localPosition == Vec3{1, 1, 0}; }},
        {"LocalMoveX", [&] { return Tween::LocalMoveX(t, -2, 1); }, [&] { return t.localPosition.x == -2; }},
        {"LocalMoveY", [&] { return Tween::LocalMoveY(t, 3, 1); }, [&] { return t.localPosition.y == 3; }},
        {"Scale", [&] { return Tween::Scale(t, 0.f, 1); }, [&] { return t.localScale == Vec3{0, 0, 0}; }},
        {"ScaleVec", [&] { return Tween::Scale(t, Vec3{2, 3, 1}, 1); }, [&] { return t.localScale == Vec3{2, 3, 1}; }},
        {"Rotate", [&] { return Tween::Rotate(t, 90, 1); }, [&] { return t.rotation() == 90; }},
        {"LocalRotate", [&] { return Tween::LocalRotate(t, -45, 1); }, [&] { return t.localRotation == -45; }},
        {"Relative", [&] { return Tween::LocalMoveX(t, 2, 1).SetRelative(); },
         [&] { return t.localPosition.x == 1; }},  // from the -1 set below
        {"Fade", [&] { return Tween::Fade(*object, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.25f, 1); },
         [&] { return alpha == 0.25f; }},
        {"ToVec2", [&] { return Tween::To<Vec2>([&] { return v2; }, [&](Vec2 v) { v2 = v; }, {3, 4}, 1); },
         [&] { return v2 == Vec2{3, 4}; }},
        {"ToColor",
         [&] { return Tween::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color::Clear(), 1); },
         [&] { return color == Color::Clear(); }},
    };
    for (Row& r : rows) {
        t.localPosition = {-1, 0, 0};
        t.localScale = Vec3::One();
        t.localRotation = 0;
        Tween tw = r.make().SetEase(Ease::InOutBack);
        Step(7);
        EXPECT_FALSE(r.atEnd()) << r.name;
        Step(1);
        EXPECT_TRUE(r.atEnd()) << r.name;
        EXPECT_TRUE(tw.IsComplete()) << r.name;
    }
}

TEST_F(TweenTest, EaseShapesTheMidwayPose) {
    Tween::Scale(t, 0.f, 1).SetEase(Ease::InBack);
    Step(4);
    EXPECT_NEAR(t.localScale.x, 1.0876975f, 1e-5f);  // InBack first swings the wrong way
    AnimationCurve half({{0, 0, 0, 0}, {0.5f, 0.5f, 0, 0}, {1, 1, 0, 0}});
    float v = 0;
    Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 10, 1).SetEase(half);
    Step(4);
    EXPECT_NEAR(v, 5, 1e-5f);
}

TEST_F(TweenTest, FromJumpsAtOnceAndPlaysBack) {
    t.localScale = Vec3::One();
    Tween::Scale(t, 0.f, 1).From().SetDelay(0.5f);
    EXPECT_EQ(t.localScale, (Vec3{0, 0, 0}));
    Step(12);
    EXPECT_EQ(t.localScale, Vec3::One());
}

TEST_F(TweenTest, PunchesSwingAndReturnToTheStart) {
    struct Row {
        std::string name;
        std::function<Tween()> make;
        std::function<float()> offset;  // signed distance from the start along the punch
    } rows[] = {
        {"Position", [&] { return Tween::PunchPosition(t, {0, 2, 0}, 1, 4, 0.5f); }, [&] { return t.localPosition.y; }},
        {"Scale", [&] { return Tween::PunchScale(t, {0.2f, 0.2f, 0.2f}, 1, 4, 0.5f); },
         [&] { return (t.localScale.x - 1) * 10; }},
        {"Rotation", [&] { return Tween::PunchRotation(t, 2, 1, 4, 0.5f); }, [&] { return t.localRotation; }},
    };
    for (Row& r : rows) {
        t.localPosition = {};
        t.localScale = Vec3::One();
        t.localRotation = 0;
        r.make().SetEase(Ease::Linear);
        float high = 0, low = 0;
        for (int i = 0; i < 8; ++i) {
            Step();
            high = std::max(high, r.offset());
            low = std::min(low, r.offset());
        }
        EXPECT_NEAR(high, 2, 1e-4f) << r.name;    // 4 swings: the first reaches the full punch
        EXPECT_NEAR(low, -2 * (2.f / 3) * 0.5f, 1e-4f) << r.name;  // smaller, and halved by the elasticity
        EXPECT_NEAR(r.offset(), 0, 1e-6f) << r.name;
    }
}

TEST_F(TweenTest, ShakesStayWithinStrengthAndRepeatWithTheSeed) {
    auto run = [&] {
        TweenSystem::Current().SetRandomSeed(7);
        t.localPosition = {};
        Tween::ShakePosition(t, 1, {1, 0.5f, 0}, 10, 90, false).SetEase(Ease::Linear);
        std::vector<Vec3> path;
        for (int i = 0; i < 8; ++i) {
            Step();
            path.push_back(t.localPosition);
        }
        return path;
    };
    const std::vector<Vec3> first = run();
    EXPECT_EQ(first, run());
    EXPECT_EQ(first.back(), Vec3{});
    bool moved = false;
    for (Vec3 p : first) {
        EXPECT_LE(std::abs(p.x), 1.0001f);
        EXPECT_LE(std::abs(p.y), 0.5001f);
        moved = moved || p.Length() > 0.1f;
    }
    EXPECT_TRUE(moved);
}

TEST_F(TweenTest, LoopsEndWhereTheirKindSaysAndCompleteOnce) {
    struct Row {
        int loops;
        LoopType type;
        float end;
        int frames;
    } rows[] = {
        {1, LoopType::Restart, 2, 8},  {3, LoopType::Restart, 2, 24}, {2, LoopType::Yoyo, 0, 16},
        {3, LoopType::Yoyo, 2, 24},    {3, LoopType::Incremental, 6, 24},
    };
    for (const Row& r : rows) {
        float v = 0;
        Calls calls;
        Tween tw = Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 2, 1).SetLoops(r.loops, r.type);
        calls.Watch(tw);
        Step(r.frames - 1);
        EXPECT_EQ(calls.complete, 0) << r.loops;
        Step(10);
        EXPECT_EQ(v, r.end) << r.loops << int(r.type);
        EXPECT_EQ(calls.start, 1);
        EXPECT_EQ(calls.complete, 1);
        EXPECT_EQ(calls.kill, 1);
        EXPECT_EQ(calls.update, r.frames);
    }
    float v = 0;
    Calls forever;
    Tween endless = Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 1).SetLoops(-1);
    forever.Watch(endless);
    Step(100);
    EXPECT_EQ(forever.complete, 0);
    endless.Complete();
    EXPECT_EQ(v, 1);
    EXPECT_EQ(forever.complete, 1);
    endless.Complete();
    EXPECT_EQ(forever.complete, 1);
}

TEST_F(TweenTest, KillRunsOnKillAndCompletesOnlyWhenAsked) {
    for (bool complete : {false, true}) {
        t.localPosition = {};
        Calls calls;
        Tween tw = Tween::LocalMoveX(t, 8, 1).SetEase(Ease::Linear);
        calls.Watch(tw);
        Step(4);
        tw.Kill(complete);
        tw.Kill(true);
        Step(8);
        EXPECT_EQ(t.localPosition.x, complete ? 8 : 4);
        EXPECT_EQ(calls.complete, complete ? 1 : 0);
        EXPECT_EQ(calls.kill, 1);
        EXPECT_FALSE(tw.IsActive());
    }
}

TEST_F(TweenTest, KillByTargetTakesOnlyThatTargetsTweens) {
    GameObject* other = Make("b");
    Calls mine, theirs;
    Tween a = Tween::LocalMoveX(t, 1, 1), b = Tween::Scale(t, 2.f, 1), c = Tween::Scale(other->transform(), 2.f, 1);
    Tween call = DelayedCall(t, 0.5f, [] {});
    mine.Watch(a);
    theirs.Watch(c);
    Step(2);
    EXPECT_TRUE(TweenSystem::Current().IsTweening(&t));
    EXPECT_EQ(Tween::Kill(&t, true), 3);
    EXPECT_EQ(t.localScale, (Vec3{2, 2, 2}));
    EXPECT_EQ(mine.complete, 1);
    EXPECT_FALSE(TweenSystem::Current().IsTweening(&t));
    EXPECT_EQ(Tween::Kill(&t), 0);
    Step(8);
    EXPECT_EQ(theirs.complete, 1);
    EXPECT_EQ(TweenSystem::Current().activeCount(), 0);
}

TEST_F(TweenTest, ATweenOfADeadTargetOrOwnerRunsNoCallback) {
    GameObject* owner = Make("owner");
    GameObject* victim = Make("victim");
    Calls onTarget, onOwner;
    float v = 0;
    Tween a = Tween::Scale(victim->transform(), 2.f, 1);
    Tween b = Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 1).SetLink(*owner);
    bool called = false;
    DelayedCall(*owner, 0.5f, [&] { called = true; });
    onTarget.Watch(a);
    onOwner.Watch(b);
    Step(2);
    victim->Destroy();
    owner->Destroy();
    const int updatesBefore = onTarget.update + onOwner.update;
    Step(10);
    EXPECT_EQ(onTarget.update + onOwner.update, updatesBefore);
    EXPECT_EQ(onTarget.complete + onTarget.kill + onOwner.complete + onOwner.kill, 0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, ACallbackThatDestroysTheTargetEndsTheTween) {
    Calls calls;
    Tween tw = Tween::Scale(t, 2.f, 1);
    calls.Watch(tw);
    tw.OnUpdate([&] {
        ++calls.update;
        object->Destroy();
    });
    Step(10);
    EXPECT_EQ(calls.update, 1);
    EXPECT_EQ(calls.complete + calls.kill, 0);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0, unscaled = 0;
    Tween::To<float>([&] { return scaled; }, [&](float x) { scaled = x; }, 1, 1);
    Tween::To<float>([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1, 1).SetUpdate(true);
    bool late = false, early = false;
    DelayedCall(0.5f, [&] { late = true; });
    DelayedCall(0.5f, [&] { early = true; }, true);
    Time::timeScale = 0;
    Step(8);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    EXPECT_TRUE(early);
    EXPECT_FALSE(late);
    Time::timeScale = 2;
    Step(4);
    EXPECT_EQ(scaled, 1);
    EXPECT_TRUE(late);
}

TEST_F(TweenTest, DelayPauseAndRestart) {
    Calls calls;
    Tween tw = Tween::LocalMoveX(t, 1, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    calls.Watch(tw);
    Step(3);
    EXPECT_EQ(calls.start, 0);
    Step(5);
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(t.localPosition.x, 0.5f);
    tw.Pause();
    Step(8);
    EXPECT_EQ(t.localPosition.x, 0.5f);
    tw.Restart();
    EXPECT_EQ(t.localPosition.x, 0);
    Step(12);
    EXPECT_EQ(t.localPosition.x, 1);
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(calls.complete, 1);
}

TEST_F(TweenTest, TweensMadeByATweenCallbackStartNextFrame) {
    std::vector<int64_t> frames;
    DelayedCall(0, [&] {
        frames.push_back(Time::frameCount);
        DelayedCall(0, [&] { frames.push_back(Time::frameCount); });
    });
    Step(3);
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
}

class Awaiter : public Component {
public:
    std::vector<std::string> log;
    Tween tween;
    Routine Run() {
        log.push_back("begin");
        co_await tween.AsAwaitable();
        log.push_back("after " + std::to_string(Time::frameCount));
    }
};

TEST_F(TweenTest, ARoutineAwaitsATweenUntilItEndsOrIsKilled) {
    for (bool kill : {false, true}) {
        auto& a = Make("routine")->AddComponent<Awaiter>();
        a.tween = Tween::Scale(t, 2.f, 0.5f);  // ends in the 4th frame from now
        const int64_t start = Time::frameCount;
        a.StartRoutine(a.Run());
        if (kill) a.tween.Kill();
        Step(6);
        ASSERT_EQ(a.log.size(), 2u);
        EXPECT_EQ(a.log[1], "after " + std::to_string(start + (kill ? 1 : 5)));
    }
}

TEST_F(TweenTest, HandlesOutliveTheirWorld) {
    Tween kept;
    {
        World inner;
        GameObject* g = inner.PersistentScene().CreateGameObject("x");
        kept = Tween::Scale(g->transform(), 2.f, 1).OnKill([] { FAIL(); });
        inner.StepFrames(1);
    }
    EXPECT_FALSE(kept.IsActive());
    kept.Kill(true);
}

}  // namespace
