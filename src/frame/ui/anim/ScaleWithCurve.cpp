/*
 * Plays the scale curves forwards or backwards through one routine handle, so starting either
 * direction ends the other. Both write through Pose, which keeps the last scale in scale_.
 */
#include "frame/ui/anim/ScaleWithCurve.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "frame/ui/anim/CurveRoutine.hpp"

namespace dunmere::frame::ui::anim {

void ScaleWithCurve::Awake() {
    if (!SpriteObject) SpriteObject = &gameObject();
    // Gives Pose a z to keep: without canScaleZ the picture's own z scale is written back
    // unchanged.
    scale_ = SpriteObject->transform().localScale;
}

void ScaleWithCurve::OnEnable() {
    if (isPlayOnEnable) StartAnimation();
}

void ScaleWithCurve::Pose(float t) {
    scale_.x = scaleCurveX.Evaluate(t);
    scale_.y = scaleCurveY.Evaluate(t);
    if (canScaleZ) scale_.z = scaleCurveZ.Evaluate(t);
    if (engine::GameObject* sprite = SpriteObject.Get()) sprite->transform().localScale = scale_;
}

void ScaleWithCurve::StartAnimation() {
    StopRoutine(coroutine_);
    if (!gameObject().activeInHierarchy()) return;
    coroutine_ = StartRoutine(Forward());
}

void ScaleWithCurve::StartReversAnimation(std::function<void()> action) {
    StopRoutine(coroutine_);
    // On a switched-off object nothing is played and the action is not called; a reverse run that
    // is stopped early drops its action too.
    if (!gameObject().activeInHierarchy()) return;
    coroutine_ = StartRoutine(Reverse(std::move(action)));
}

void ScaleWithCurve::StopAnimation() { StopRoutine(coroutine_); }

engine::Routine ScaleWithCurve::Forward() {
    do {
        co_await WaitFor(delay, Clock::Scaled);
        std::function<void(float)> pose = [this](float t) { Pose(t); };
        co_await CurveRoutine(time, Clock::Scaled, std::move(pose));
        co_await WaitFor(interval, Clock::Scaled);
    } while (Repeats(isLooping, time));
}

engine::Routine ScaleWithCurve::Reverse(std::function<void()> action) {
    // The forward loop run backwards: t falls from 1 by the frame time over the duration.
    if (time <= 0) {
        Pose(0);
    } else {
        float t = 1;
        while (t > 0) {
            // With a time of 1 and frames of 0.4 s, t runs 0.6, 0.2, -0.2: the first pose is
            // already one step below 1, and the last may lie below 0.
            t -= float(engine::Time::deltaTime) / time;
            Pose(t);
            co_await engine::NextFrame{};
        }
    }
    co_await WaitFor(interval, Clock::Scaled);
    // Cleared before the action runs, because the action may start a new animation, which stops
    // whatever coroutine_ holds and stores its own handle there.
    coroutine_ = {};
    if (action) action();
}

}  // namespace dunmere::frame::ui::anim
