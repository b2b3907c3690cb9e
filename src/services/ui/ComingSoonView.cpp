/*
 * Fills the two texts before the view opens, and splits hiding into two steps: Hide plays the
 * saucer's exit, and a delayed call then runs the base class's hide. leaving_ stays true from the
 * first accepted Hide until OnViewHideDone, so repeated calls in between do nothing.
 */
#include "services/ui/ComingSoonView.hpp"

#include "engine/motion/Animator.hpp"
#include "engine/motion/DelayedCall.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/GameQuitView.hpp"

namespace dunmere::services::ui {

void ComingSoonView::Show(const std::string& message, const std::string& time) {
    if (auto* text = messageText.Get()) text->SetText(message);
    if (auto* text = timeText.Get()) text->SetText(time);
    BaseView::Show();
}

void ComingSoonView::Hide() {
    if (!canHide || leaving_) return;
    leaving_ = true;
    if (auto* animator = ufoAnimator.Get()) animator->Play(UFO_OUT);
    engine::Ref<ComingSoonView> self(this);
    // The callback names BaseView::Hide directly, because the view's own Hide would return at once
    // while leaving_ is true.
    engine::motion::DelayedCall(*this, OUT_SECONDS, [self] {
        if (auto* view = self.Get()) view->BaseView::Hide();
    });
}

void ComingSoonView::OnViewHideDone() {
    leaving_ = false;
    BaseView::OnViewHideDone();
}

void ComingSoonView::OnExitClick() {
    if (frame::ui::GameQuitView::quitAction) frame::ui::GameQuitView::quitAction();
}

}  // namespace dunmere::services::ui
