/*
 * PlayShow and PlayHide replace the running slide with a new run of the one Slide routine, whose
 * flag picks direction, duration and completion. Without a ViewObject they complete at once. Awake
 * must take endPos before a slide moves the panel, since each slide blends towards or away from
 * it.
 */
#include "frame/ui/PopUpAnimation.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "frame/ui/anim/CurveRoutine.hpp"

namespace dunmere::frame::ui {

void PopUpAnimation::Awake() {
    if (engine::GameObject* view = ViewObject.Get()) endPos = view->transform().localPosition;
}

void PopUpAnimation::PlayShow() {
    if (!ViewObject) {
        CompleteShow();
        return;
    }
    StopRoutine(coroutine_);
    coroutine_ = StartRoutine(Slide(true));
}

void PopUpAnimation::PlayHide() {
    if (!ViewObject) {
        CompleteHide();
        return;
    }
    StopRoutine(coroutine_);
    coroutine_ = StartRoutine(Slide(false));
}

engine::Routine PopUpAnimation::Slide(bool showing) {
    std::function<void(float)> pose = [this, showing](float t) {
        if (engine::GameObject* view = ViewObject.Get())
            view->transform().localPosition = engine::Vec3::Lerp(startPos, endPos, yCurve.Evaluate(showing ? t : 1 - t));
        // Showing, 1.3 * t reaches 1 at about t 0.77, so the last part of the slide is fully
        // opaque; hiding fades evenly over the whole slide.
        if (auto* group = cg.Get()) group->alpha = showing ? engine::Clamp01(ALPHA_LEAD * t) : 1 - engine::Clamp01(t);
    };
    co_await anim::CurveRoutine(showing ? InSpeed : OutSpeed, anim::Clock::Scaled, std::move(pose));
    // Shown or hidden, the panel rests at its own place: a hidden view is inactive anyway.
    if (engine::GameObject* view = ViewObject.Get()) view->transform().localPosition = endPos;
    showing ? CompleteShow() : CompleteHide();
}

}  // namespace dunmere::frame::ui
