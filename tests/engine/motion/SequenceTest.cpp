#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/motion/Sequence.hpp"
#include "MotionFixture.hpp"

using namespace dunmere::engine;
using namespace dunmere::engine::motion;

namespace {

class SequenceTest : public MotionFixture {
protected:
    // Records "<what>@<frame>" as it happens.
    std::function<void()> Mark(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(Time::frameCount)); };
    }
    Tween Watched(Tween tw, const std::string& name) {
        return tw.SetEase(Ease::Linear).OnStart(Mark(name + ".start")).OnComplete(Mark(name + ".complete"));
    }

    std::vector<std::string> log;
};

TEST_F(SequenceTest, LaysOutAppendJoinInsertIntervalsAndCallbacks) {
    float fade = 1;
    Sequence s = Sequence::Create();
    s.AppendCallback(Mark("first"))                                      // at 0
        .Append(Watched(Tween::LocalMoveX(t, 1, 0.5f), "move"))          // 0 .. 0.5
        .Join(Watched(Tween::To<float>([&] { return fade; }, [&](float a) { fade = a; }, 0, 0.25f), "fade"))
        .AppendInterval(0.25f)                                           // to 0.75
        .AppendCallback(Mark("middle"))                                  // at 0.75
        .Append(Watched(Tween::Scale(t, 2.f, 0.25f), "scale"))           // 0.75 .. 1
        .Insert(0, Watched(Tween::LocalRotate(t, 90, 0.25f), "spin"))    // 0 .. 0.25
        .PrependInterval(0.5f);                                          // everything half a second later
    s.Tween().OnComplete(Mark("sequence"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Step(20);
    // Frame k ends at k/8 seconds; what starts together runs in the order it was added.
    EXPECT_EQ(log, (std::vector<std::string>{"first@4", "move.start@4", "fade.start@4", "spin.start@4",
                                             "fade.complete@6", "spin.complete@6", "move.complete@8",
                                             "middle@10", "scale.start@10", "scale.complete@12", "sequence@12"}));
    EXPECT_EQ(t.localPosition.x, 1);
    EXPECT_EQ(t.localRotation, 90);
    EXPECT_EQ(t.localScale, (Vec3{2, 2, 2}));
    EXPECT_EQ(fade, 0);
}

TEST_F(SequenceTest, NestedCallbacksRunOnceThroughLoops) {
    struct Row {
        int loops;
        LoopType type;
        int callbacks;  // a timeline callback fires on every forward pass
        float end;
    } rows[] = {{3, LoopType::Restart, 3, 2}, {2, LoopType::Yoyo, 1, 0}, {3, LoopType::Yoyo, 2, 2}};
    for (const Row& r : rows) {
        t.localPosition = {};
        int starts = 0, completes = 0, callbacks = 0, sequenceDone = 0;
        Sequence s = Sequence::Create();
        s.Append(Tween::LocalMoveX(t, 1, 0.25f).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; }))
            .AppendCallback([&] { ++callbacks; })
            .Append(Tween::LocalMoveX(t, 2, 0.25f));
        s.Tween().SetLoops(r.loops, r.type).OnComplete([&] { ++sequenceDone; });
        Step(5);  // in the second loop: the first tween plays again, forwards or backwards
        EXPECT_LT(t.localPosition.x, r.type == LoopType::Yoyo ? 2 : 1) << r.loops;
        Step(20);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(callbacks, r.callbacks) << r.loops;
        EXPECT_EQ(sequenceDone, 1);
        EXPECT_EQ(t.localPosition.x, r.end) << r.loops;
    }
}

TEST_F(SequenceTest, KillAndCompleteOfASequence) {
    for (bool complete : {false, true}) {
        log.clear();
        t.localScale = Vec3::One();
        const std::string first = "@" + std::to_string(Time::frameCount + 1);
        Sequence s = Sequence::Create();
        s.Append(Watched(Tween::Scale(t, 2.f, 0.5f), "grow"))
            .AppendCallback(Mark("cb"))
            .Append(Watched(Tween::Scale(t, 3.f, 0.5f), "more"));
        s.Tween().OnComplete(Mark("seq")).OnKill(Mark("seq.kill"));
        Step(2);
        const int64_t f = Time::frameCount;
        s.Tween().Kill(complete);
        Step(10);
        const std::string at = "@" + std::to_string(f);
        if (complete) {
            EXPECT_EQ(log, (std::vector<std::string>{"grow.start" + first, "grow.complete" + at, "cb" + at,
                                                     "more.start" + at, "more.complete" + at, "seq" + at,
                                                     "seq.kill" + at}));
            EXPECT_EQ(t.localScale, (Vec3{3, 3, 3}));
        } else {
            EXPECT_EQ(log, (std::vector<std::string>{"grow.start" + first, "seq.kill" + at}));
            EXPECT_EQ(t.localScale, (Vec3{1.5f, 1.5f, 1.5f}));
        }
    }
}

TEST_F(SequenceTest, ANestedTweenOfADeadTargetDropsOutAndTheRestPlays) {
    GameObject* doomed = Make("doomed");
    bool doomedCompleted = false, after = false;
    Sequence s = Sequence::Create();
    s.Append(Tween::Scale(doomed->transform(), 2.f, 0.5f).OnComplete([&] { doomedCompleted = true; }))
        .Join(Tween::LocalMoveX(t, 1, 0.5f))
        .AppendCallback([&] { after = true; });
    Step(1);
    doomed->Destroy();
    Step(8);
    EXPECT_FALSE(doomedCompleted);
    EXPECT_TRUE(after);
    EXPECT_EQ(t.localPosition.x, 1);
}

}  // namespace
