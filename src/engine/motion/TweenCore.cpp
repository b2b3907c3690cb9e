/*
 * Turns a tween's time into poses and callbacks. Goto stores the position, starts the tween once
 * its delay is over, works out loop and progress, applies the pose and then runs the callbacks. A
 * callback may end the tween or destroy its target, so Goto checks after each one whether to go
 * on. Kill, KillSilently and a completed tween without a parent all end in Finish, which ends
 * nested tweens too.
 */
#include "engine/motion/TweenCore.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/motion/TweenSystem.hpp"

namespace dunmere::engine::motion {

double TweenCore::Eased(double progress) const {
    if (ease == Ease::Linear) return std::clamp(progress, 0.0, 1.0);
    if (ease == Ease::Custom && curve) return curve->Evaluate(float(progress));
    return Evaluate(ease, float(progress));
}

// A one-shot leaves its slot before it runs, so it cannot fire twice even if it kills its own
// tween.
bool TweenCore::Call(std::function<void()>& fn, bool once) {
    if (fn) {
        // Run from a copy (or a moved-out one-shot): a callback may replace or clear its own slot.
        std::function<void()> f = once ? std::exchange(fn, nullptr) : fn;
        f();
    }
    if (done) return false;
    if (!TargetsAlive()) {
        KillSilently();
        return false;
    }
    return true;
}

void TweenCore::ApplyPose(int loop, double progress) {
    if (!shape) return;
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    shape->Apply(Eased(backwards ? 1 - progress : progress), loopType == LoopType::Incremental ? loop : 0);
}

void TweenCore::Goto(double pos, bool forceEnd) {
    if (done) return;
    auto self = shared_from_this();  // callbacks may drop the last handle
    position = pos;
    if (!started) {
        if (pos < delay && !forceEnd) return;
        started = true;
        if (!captured) {
            captured = true;
            if (shape) shape->Capture(relative, from);
        }
        if (!Call(onStart, true)) return;
    }

    // With delay 0.5, duration 2 and 3 loops, position 5.5 gives t = 5, loop 2, progress 0.5. The
    // floor of 0 holds a restarted tween at its start while the delay passes again.
    const double t = std::max(0.0, pos - delay);
    const bool forever = loops < 0;
    const int loopCount = std::max(1, loops);
    bool finished = false;
    int loop = 0;
    double progress = 1;
    // Tested first because later branches divide by duration; even a forever loop ends here.
    if (duration <= 0) {
        finished = true;
        loop = forever ? 0 : loopCount - 1;
    } else if (forceEnd) {
        finished = true;
        loop = forever ? int(std::floor(t / duration)) : loopCount - 1;
    } else if (!forever && t >= duration * loopCount) {
        finished = true;
        loop = loopCount - 1;
    } else {
        loop = int(std::floor(t / duration));
        progress = (t - loop * duration) / duration;
    }

    if (loop > lastLoop) {
        // Close the loop that was left, so a sequence plays out what it still held, then begin anew.
        ApplyPose(lastLoop, 1);
        if (shape && loopType != LoopType::Yoyo) shape->Rewind();
        if (done) return;
    }
    lastLoop = loop;
    ApplyPose(loop, progress);
    if (done) return;
    if (!Call(onUpdate, false)) return;
    if (finished && !completed) {
        // Set before the callback, so a Kill(true) inside it does not enter Goto again. A nested
        // tween is not finished here, as its sequence may play it again.
        completed = true;
        if (!Call(onComplete, true)) return;
        if (!parent) Finish();
    }
}

void TweenCore::Finish() {
    if (done) return;
    done = true;
    playing = false;
    if (system) system->Forget(*this);
    if (shape)
        shape->ForEachChild([](TweenCore& child) { child.Finish(); });
    if (onKill) std::exchange(onKill, nullptr)();
}

void TweenCore::Kill(bool complete) {
    if (done) return;
    if (!TargetsAlive()) {
        KillSilently();
        return;
    }
    auto self = shared_from_this();
    // A forced end also skips the delay, so a tween still waiting is captured and runs OnStart
    // first.
    if (complete && !completed) Goto(position, true);
    Finish();
}

void TweenCore::KillSilently() {
    if (done) return;
    // Cleared first, so that Finish finds no OnKill to run.
    onStart = onUpdate = onComplete = onKill = nullptr;
    if (shape)
        shape->ForEachChild([](TweenCore& child) { child.KillSilently(); });
    Finish();
}

void TweenCore::Restart() {
    if (done) return;
    position = 0;
    lastLoop = 0;
    playing = true;
    if (!started) return;
    if (shape) shape->Rewind();
    ApplyPose(0, 0);
}

}  // namespace dunmere::engine::motion
