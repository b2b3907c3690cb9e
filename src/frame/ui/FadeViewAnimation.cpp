/*
 * Sets the starting alpha, tweens to the end value and then reports the show or hide as complete.
 */
#include "frame/ui/FadeViewAnimation.hpp"

namespace dunmere::frame::ui {

void FadeViewAnimation::Fade(float from, float to, bool showing) {
    engine::ui::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        // With no group to fade, completion is reported at once, so a hide still finishes.
        showing ? CompleteShow() : CompleteHide();
        return;
    }
    // A new run replaces the old one: only the latest completion is owed.
    tween_.Kill();
    // An interrupted fade restarts from the fixed value: hiding at alpha 0.4 begins at 1.
    group->alpha = from;
    engine::Ref<engine::ui::CanvasGroup> target(group);
    engine::Ref<FadeViewAnimation> self(this);
    tween_ = engine::motion::Tween::Fade(
                 *group, [target] { return target ? target->alpha : 0.f; },
                 [target](float a) {
                     if (auto* g = target.Get()) g->alpha = a;
                 },
                 to, duration)
                 .SetUpdate(true)
                 .SetLink(*this)
                 .OnComplete([self, showing] {
                     if (FadeViewAnimation* f = self.Get()) showing ? f->CompleteShow() : f->CompleteHide();
                 });
}

}  // namespace dunmere::frame::ui
