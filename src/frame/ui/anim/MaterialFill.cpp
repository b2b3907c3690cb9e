/*
 * Runs a sweep as a routine that changes nothing but fill; Update then turns fill into the band's
 * position and alpha each frame. sweeping_ records that a sweep is under way and decides whether a
 * stop puts fill back to StartValue.
 */
#include "frame/ui/anim/MaterialFill.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/ui/anim/CurveRoutine.hpp"

namespace dunmere::frame::ui::anim {

void MaterialFill::OnEnable() {
    if (!image) SetProperty();
    if (isPlayAnimation) StartFillAnimation();
}

void MaterialFill::SetProperty() { image = GetComponent<engine::world2d::SpriteRenderer>(); }

void MaterialFill::SetMaterialFillValue() {
    engine::world2d::SpriteRenderer* band = image.Get();
    if (!band) return;
    // With halfWidth 0.5, a fill of -0.5 puts the band at x = -0.25 with half of peakAlpha; at -1
    // and 1 its alpha is 0.
    band->transform().localPosition.x = fill * halfWidth;
    band->color.a = peakAlpha * engine::Clamp01(1 - std::abs(fill));
}

void MaterialFill::StartFillAnimation() {
    StopFillAnimation();
    if (!gameObject().activeInHierarchy()) return;  // no routine runs on a switched-off object
    // Set before the routine starts, so a sweep that ended at once would still leave it false.
    sweeping_ = true;
    coroutine_ = StartRoutine(Sweep());
}

void MaterialFill::StopFillAnimation() {
    if (!sweeping_) return;
    fill = StartValue;
    StopRoutine(coroutine_);
    sweeping_ = false;
}

engine::Routine MaterialFill::Sweep() {
    do {
        std::function<void(float)> pose = [this](float t) {
            fill = engine::Lerp(StartValue, EndValue, engine::Clamp01(_fillCurve.Evaluate(t)));
        };
        co_await CurveRoutine(time, Clock::Scaled, std::move(pose));
        if (!Repeats(isLooping, time)) break;
        co_await WaitFor(interval, Clock::Scaled);
    } while (true);
    sweeping_ = false;
}

}  // namespace dunmere::frame::ui::anim
