// TweenCore is the shared state behind a Tween handle: its timing, options, callbacks and shape. Only the
// motion folder touches it; game code uses Tween and Sequence.
//
// Time is split from shape: Goto(position) turns a time since the tween was made into a loop and a
// progress, eases it, and asks the shape for that pose. Every pose and every callback of a tween happens
// in Goto, so "OnStart once, OnComplete once, nothing after a kill" is decided in one place.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Object.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "engine/motion/Ease.hpp"

namespace dunmere::engine::motion {

class TweenSystem;
struct TweenCore;

enum class LoopType {
    Restart,      // every loop plays from the start value again
    Yoyo,         // every other loop plays backwards
    Incremental,  // every loop continues from where the last one ended
};

// The pose side of a tween: what it changes and how.
class TweenShape {
public:
    virtual ~TweenShape() = default;
    // Reads the start value: when the tween starts after its delay, or at once for From().
    virtual void Capture(bool relative, bool from) = 0;
    // Sets the pose for an eased progress; loop is the number of loops done (Incremental only, else 0).
    virtual void Apply(double eased, int loop) = 0;
    // Puts a sequence back at its start so that its callbacks fire again; nothing for a single tween.
    virtual void Rewind() {}
    virtual void ForEachChild(const std::function<void(TweenCore&)>&) {}
};

struct TweenCore : std::enable_shared_from_this<TweenCore> {
    TweenSystem* system = nullptr;  // null once the system is gone
    std::unique_ptr<TweenShape> shape;  // none for a delayed call
    TweenCore* parent = nullptr;  // the sequence that plays it; the system steps only tweens without one

    Ref<Object> target;
    bool hasTarget = false;
    uint64_t targetKey = 0;  // the target's InstanceId, for the system's index
    Ref<Object> link;
    bool hasLink = false;

    double duration = 0;  // one loop, seconds
    double delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    bool from = false;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const AnimationCurve> curve;

    std::function<void()> onStart, onUpdate, onComplete, onKill;

    double position = 0;  // seconds since it was made, delay included
    int lastLoop = 0;
    bool playing = true;
    bool captured = false;
    bool started = false;
    bool completed = false;
    bool done = false;  // finished or killed: nothing of it runs again

    // Its target and its owner still live (a tween without them always does).
    bool TargetsAlive() const { return (!hasTarget || target) && (!hasLink || link); }
    // The time one play takes, delay included; a tween that loops forever counts one loop.
    double Span() const { return delay + duration * (loops > 1 ? loops : 1); }
    // Linear stays in double, so a sequence's timeline lands exactly on its entries' times.
    double Eased(double progress) const;

    // Moves the tween to a time since it was made and runs what falls due: start, pose, update, completion.
    // With forceEnd the tween jumps to the end of its last loop (of its current one if it loops forever).
    void Goto(double pos, bool forceEnd = false);
    // Stops for good. With complete, first the end pose and OnComplete (once); OnKill runs in both cases.
    void Kill(bool complete);
    // The target or the owner died: stops for good and runs no callback at all.
    void KillSilently();
    void Restart();

private:
    void ApplyPose(int loop, double progress);
    void Finish();
    // Runs a callback; false when the tween must go no further (killed, or its target died meanwhile).
    bool Call(std::function<void()>& fn, bool once);
};

}  // namespace dunmere::engine::motion
