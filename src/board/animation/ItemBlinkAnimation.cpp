/*
 * Runs one endless coroutine that repeats a highlight, a reset and a pause on a single transform.
 * The highlight is a chain: the zoom in awaits the turn, which awaits the zoom out, so the outer
 * loop waits for all three. The coroutine handle doubles as the running flag, and each step checks
 * the transform reference again because the transform can disappear between frames.
 */
#include "board/animation/ItemBlinkAnimation.hpp"

#include <algorithm>

#include "engine/Routine.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::animation {

namespace {
float Dt() { return float(engine::Time::deltaTime); }
// With the defaults 0.75 + 0.1 gives 0.85 on x and y, and 1 + 0.1 gives 1.1 on z.
engine::Vec3 Peak(const ItemAnimationData& d) {
    return d.defaultScale + engine::Vec3{d.scaleValue, d.scaleValue, d.scaleValue};
}
}  // namespace

void ItemBlinkAnimation::PlayItemBlinkAnimation(engine::Transform& transform) {
    // A second call is ignored even for another transform; stop the loop first to move the
    // highlight.
    if (blinkItemCoroutine) return;
    _itemTransform = &transform;
    blinkItemCoroutine = StartRoutine(DualWubbleRoutine());
}

void ItemBlinkAnimation::StopItemBlinkAnimation() {
    if (!blinkItemCoroutine) return;
    StopRoutine(blinkItemCoroutine);
    blinkItemCoroutine = {};
    // Has to come before the reference is cleared, since the reset reaches the transform through
    // it.
    ResetToDefaultTransform();
    _itemTransform = nullptr;
}

void ItemBlinkAnimation::ResetToDefaultTransform() {
    if (auto* t = _itemTransform.Get()) {
        t->localRotation = 0;
        t->localScale = _itemAnimationData.defaultScale;
    }
}

engine::Routine ItemBlinkAnimation::DualWubbleRoutine() {
    for (;;) {
        co_await PlayHighLightAnimation();
        // The turn adds to the angle frame by frame and need not sum to zero, so the leftover is
        // cleared before the pause.
        ResetToDefaultTransform();
        co_await engine::WaitSeconds{_itemAnimationData.delayLoopTime};
    }
}

engine::Routine ItemBlinkAnimation::PlayHighLightAnimation() {
    const ItemAnimationData& d = _itemAnimationData;
    for (float t = 0; t < 1 && _itemTransform.Get();) {
        // At the default rate of 5 a zoom takes 1/5 = 0.2 seconds; the clamp below keeps the last,
        // overshooting step at the peak.
        t += Dt() * d.zoomInTime;
        _itemTransform.Get()->localScale = engine::Vec3::Lerp(d.defaultScale, Peak(d), std::clamp(t, 0.f, 1.f));
        co_await engine::NextFrame{};
    }
    co_await PlayRotation();
}

engine::Routine ItemBlinkAnimation::PlayRotation() {
    const ItemAnimationData& d = _itemAnimationData;
    for (float t = 0; t < 1 && _itemTransform.Get();) {
        t += Dt() * d.rotationTime;
        _itemTransform.Get()->localRotation += d.rotationCurve.Evaluate(t);
        co_await engine::NextFrame{};
    }
    co_await PlayZoomOutAnimation();
}

engine::Routine ItemBlinkAnimation::PlayZoomOutAnimation() {
    const ItemAnimationData& d = _itemAnimationData;
    for (float t = 0; t < 1 && _itemTransform.Get();) {
        t += Dt() * d.zoomInTime;
        _itemTransform.Get()->localScale = engine::Vec3::Lerp(Peak(d), d.defaultScale, std::clamp(t, 0.f, 1.f));
        co_await engine::NextFrame{};
    }
}

}  // namespace dunmere::board::animation
