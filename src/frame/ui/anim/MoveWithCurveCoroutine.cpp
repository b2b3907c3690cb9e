/*
 * Runs one routine that waits, moves the object along the curve and rests it at disablePos, for as
 * long as isOn holds.
 */
#include "frame/ui/anim/MoveWithCurveCoroutine.hpp"

#include "engine/Transform.hpp"
#include "frame/ui/anim/CurveRoutine.hpp"

namespace dunmere::frame::ui::anim {

void MoveWithCurveCoroutine::OnEnable() {
    if (!playOnEnable) return;
    StopAllRoutines();
    StartRoutine(Cycle());
}

void MoveWithCurveCoroutine::PlayAniamtion() {
    isOn = true;
    StopAllRoutines();
    StartRoutine(Cycle());
}

void MoveWithCurveCoroutine::StopAnimation() {
    isOn = false;
    if (auto* t = moveObject.Get()) t->localPosition = startPos;
    StopAllRoutines();
}

void MoveWithCurveCoroutine::Place(float curveTime) {
    if (auto* t = moveObject.Get()) t->localPosition = engine::Vec3::Lerp(startPos, endPos, moveCurve.Evaluate(curveTime));
}

engine::Routine MoveWithCurveCoroutine::Cycle() {
    // A speed of 0.5 gives a move of 2 seconds; zero or less gives 0 instead of a division by
    // zero.
    const float duration = speed > 0 ? 1 / speed : 0;
    while (isOn && moveObject) {
        co_await WaitFor(waitTime, Clock::Scaled);
        std::function<void(float)> pose = [this](float t) { Place(t); };
        co_await CurveRoutine(duration, Clock::Scaled, std::move(pose));
        Place(disablePos);
        // A single cycle clears isOn, so a later OnEnable moves nothing until isOn is set again,
        // as PlayAniamtion does.
        if (!Repeats(isLoopable, duration)) isOn = false;
    }
}

}  // namespace dunmere::frame::ui::anim
