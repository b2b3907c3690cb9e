/*
 * PlayShow sets the hidden pose and starts Show, and PlayHide starts Hide; coroutine_ holds only
 * this sequence. The sequence starts a LerpObject routine for each part and one backdrop routine,
 * spaces them with waits and reports completion. The canvas group takes no input from the start of
 * a sequence until a show has ended. Without the data asset both directions complete at once.
 */
#include "frame/ui/PopUpInOutAnimation.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/ui/anim/CurveRoutine.hpp"

namespace dunmere::frame::ui {

using engine::Vec3;

void PopUpInOutAnimation::InitPopup() {
    const data::PopUpAnimationDataSO* d = _popUpAnimationDataSO.get();
    if (!d) return;
    if (auto* bg = _blackBG.Get()) bg->color = d->bgColor.Evaluate(0);
    if (auto* group = _popUpCanvasGroup.Get()) group->alpha = d->canvasAlpha.x;
    for (const auto& ref : _objects) {
        engine::ui::RectTransform* part = ref.Get();
        if (!part) continue;
        // The curve's value at 0 need not be 0: with scales 0.5 and 1 and a curve that starts at
        // 0.2, x becomes 0.6. This is the pose LerpObject gives at t 0.
        part->localScale = {engine::Lerp(d->startScale.x, d->endScale.x, d->xInCurve.Evaluate(0)),
                            engine::Lerp(d->startScale.y, d->endScale.y, d->yInCurve.Evaluate(0)), part->localScale.z};
    }
}

// The backdrop and the popup's alpha keep their values; Show switches the parts on again one by
// one.
void PopUpInOutAnimation::OnHideViewWithoutFX(std::function<void()> callback) {
    for (const auto& ref : _objects)
        if (auto* part = ref.Get()) part->gameObject().SetActive(false);
    if (callback) callback();
}

void PopUpInOutAnimation::SetInteractable(bool on) {
    if (auto* group = _popUpCanvasGroup.Get()) group->interactable = on;
}

void PopUpInOutAnimation::PlayShow() {
    InitPopup();
    if (!_popUpAnimationDataSO) {
        CompleteShow();
        return;
    }
    StopRoutine(coroutine_);
    coroutine_ = StartRoutine(Show());
    if (completeImmediately) CompleteShow();
}

void PopUpInOutAnimation::PlayHide() {
    if (!_popUpAnimationDataSO) {
        CompleteHide();
        return;
    }
    StopRoutine(coroutine_);
    coroutine_ = StartRoutine(Hide());
    if (completeImmediately) CompleteHide();
}

engine::Routine PopUpInOutAnimation::Show() {
    // The routine holds its own shared pointer, so the asset it reads stays alive across the
    // waits.
    const auto d = _popUpAnimationDataSO;
    SetInteractable(false);
    // The part and backdrop routines run on by themselves: a newer run does not cut them short.
    StartRoutine(BgInAnimation());
    for (const auto& part : _objects) {
        if (auto* p = part.Get()) p->gameObject().SetActive(true);
        StartRoutine(LerpObject(part, d->startScale, d->endScale, true, d->speed.x));
        // Only the interval is waited, not the part's own duration: with interval.x 0.05 and
        // speed.x 0.2, four parts overlap while they grow.
        co_await anim::WaitFor(d->interval.x, anim::Clock::Unscaled);
    }
    co_await engine::NextFrame{};
    SetInteractable(true);
    // With completeImmediately, PlayShow has already reported the completion.
    if (!completeImmediately) CompleteShow();
}

engine::Routine PopUpInOutAnimation::Hide() {
    const auto d = _popUpAnimationDataSO;
    SetInteractable(false);
    // The test comes before the decrement, so the unsigned index visits size - 1 down to 0 and an
    // empty list skips the loop.
    for (size_t i = _objects.size(); i-- > 0;) {
        StartRoutine(LerpObject(_objects[i], d->endScale, d->startScale, false, d->speed.y));
        if (i > 0) {
            co_await anim::WaitFor(d->interval.y, anim::Clock::Unscaled);
        } else {
            StartRoutine(BgOutAnimation());
            // The first part leaves last, together with the backdrop. With three parts, interval.y
            // 0.1 and speed.y 0.2, they start at about 0, 0.1 and 0.2 s and the completion comes
            // at about 0.5 s.
            co_await anim::WaitFor(d->interval.y + d->speed.y, anim::Clock::Unscaled);
        }
    }
    // With no parts the loop never starts the backdrop, so it is done here.
    if (_objects.empty()) {
        StartRoutine(BgOutAnimation());
        co_await anim::WaitFor(d->speed.y, anim::Clock::Unscaled);
    }
    if (!completeImmediately) CompleteHide();
    co_await engine::NextFrame{};
}

engine::Routine PopUpInOutAnimation::LerpObject(engine::Ref<engine::ui::RectTransform> part, Vec3 from, Vec3 to,
                                                bool in, float duration) {
    const auto d = _popUpAnimationDataSO;
    std::function<void(float)> pose = [part, from, to, in, d](float t) {
        // The part is looked up again at each step and skipped once it is gone.
        engine::ui::RectTransform* p = part.Get();
        if (!p) return;
        const float x = (in ? d->xInCurve : d->xOutCurve).Evaluate(t);
        const float y = (in ? d->yInCurve : d->yOutCurve).Evaluate(t);
        p->localScale = {engine::Lerp(from.x, to.x, x), engine::Lerp(from.y, to.y, y), p->localScale.z};
    };
    co_await anim::CurveRoutine(duration, anim::Clock::Unscaled, std::move(pose));
}

void PopUpInOutAnimation::PoseBackdrop(float colourT, float alphaFrom, float alphaTo, float t) {
    const data::PopUpAnimationDataSO& d = *_popUpAnimationDataSO;
    if (auto* bg = _blackBG.Get()) bg->color = d.bgColor.Evaluate(colourT);
    // A fade speed of 2 brings the alpha to its target at t 0.5, and the clamp holds it there
    // while the colour goes on.
    if (auto* group = _popUpCanvasGroup.Get())
        group->alpha = engine::Lerp(alphaFrom, alphaTo, engine::Clamp01(t * d.canvasAlphaFadeSpeed));
}

engine::Routine PopUpInOutAnimation::BgInAnimation() {
    const auto d = _popUpAnimationDataSO;
    std::function<void(float)> pose = [this, d](float t) { PoseBackdrop(t, d->canvasAlpha.x, d->canvasAlpha.y, t); };
    co_await anim::CurveRoutine(d->bgSpeed.x, anim::Clock::Unscaled, pose);
    // The curve routine got a copy of pose, so it can be called again here to leave the backdrop
    // exactly at its end.
    pose(1);
    co_await engine::NextFrame{};
}

engine::Routine PopUpInOutAnimation::BgOutAnimation() {
    const auto d = _popUpAnimationDataSO;
    std::function<void(float)> pose = [this, d](float t) { PoseBackdrop(1 - t, d->canvasAlpha.y, d->canvasAlpha.x, t); };
    co_await anim::CurveRoutine(d->bgSpeed.y, anim::Clock::Unscaled, pose);
    pose(1);
    co_await engine::NextFrame{};
}

}  // namespace dunmere::frame::ui
