/*
 * Both directions run through Play, which starts the state, waits for the length of the clip with
 * the same name and then completes. The state and its clip must therefore share a name. Without an
 * animator the completion comes at once.
 */
#include "frame/ui/PopUpAnimatorAnimation.hpp"

#include "engine/motion/Animator.hpp"

namespace dunmere::frame::ui {

float PopUpAnimatorAnimation::GetAnimatorClipLength(const engine::motion::Animator* animator, const std::string& name) {
    return animator ? animator->ClipLength(name) : 0.f;
}

void PopUpAnimatorAnimation::PlayShow() {
    if (!PopUpAnimator) {
        CompleteShow();
        return;
    }
    StopRoutine(coroutine_);
    coroutine_ = StartRoutine(Play(inAnimation, true));
}

void PopUpAnimatorAnimation::PlayHide() {
    if (!PopUpAnimator) {
        CompleteHide();
        return;
    }
    StopRoutine(coroutine_);
    coroutine_ = StartRoutine(Play(outAnimation, false));
}

// The name is taken by value, so the routine owns its text while it runs.
engine::Routine PopUpAnimatorAnimation::Play(std::string state, bool showing) {
    PopUpAnimator->Play(state, 0);
    // A clip name that matches no clip waits 0 s: the completion comes in the next frame.
    co_await engine::WaitSeconds{GetAnimatorClipLength(PopUpAnimator.Get(), state)};
    if (showing) {
        CompleteShow();
    } else {
        CompleteHide();
        coroutine_ = {};
    }
}

}  // namespace dunmere::frame::ui
