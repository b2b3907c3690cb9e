/*
 * Each show or hide sends one routine through Restart and Pose, which sets alpha and scale
 * together, and then reports completion. Without a ViewObject there is nothing to scale, so the
 * completion comes at once and cg is left as it is. Awake has to read endScale before the first
 * Pose, which overwrites the panel's scale.
 */
#include "frame/ui/PopUpAlphaAnimation.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "frame/ui/anim/CurveRoutine.hpp"

namespace dunmere::frame::ui {

void PopUpAlphaAnimation::Awake() {
    if (engine::GameObject* view = ViewObject.Get()) endScale = view->transform().localScale;
}

void PopUpAlphaAnimation::Restart(engine::Routine routine) {
    // The previous run is stopped first, or a hide and a show would both write the same alpha and
    // scale.
    StopRoutine(coroutine_);
    coroutine_ = StartRoutine(std::move(routine));
}

void PopUpAlphaAnimation::Pose(float alpha, float scaleBlend) {
    if (auto* group = cg.Get()) group->alpha = engine::Clamp01(alpha);
    if (engine::GameObject* view = ViewObject.Get())
        view->transform().localScale = engine::Vec3::Lerp(startScale, endScale, scaleBlend);
}

void PopUpAlphaAnimation::PlayShow() {
    if (!ViewObject) {
        CompleteShow();
        return;
    }
    Restart(Show());
    if (completeImmediately) CompleteShow();
}

void PopUpAlphaAnimation::PlayHide() {
    if (!ViewObject) {
        CompleteHide();
        return;
    }
    // With completeImmediately the view deactivates itself now, which ends the routine it just started.
    Restart(Hide());
    if (completeImmediately) CompleteHide();
}

engine::Routine PopUpAlphaAnimation::Show() {
    std::function<void(float)> pose = [this](float t) { Pose(t, scaleCurve.Evaluate(t)); };
    co_await anim::CurveRoutine(InSpeed, anim::Clock::Unscaled, std::move(pose));
    CompleteShow();
}

engine::Routine PopUpAlphaAnimation::Hide() {
    // The show's curve is read backwards: at t 0.25 the alpha is 0.75 and the scale uses the
    // curve's value at 0.75.
    std::function<void(float)> pose = [this](float t) { Pose(1 - engine::Clamp01(t), scaleCurve.Evaluate(1 - t)); };
    co_await anim::CurveRoutine(OutSpeed, anim::Clock::Unscaled, std::move(pose));
    CompleteHide();
}

}  // namespace dunmere::frame::ui
