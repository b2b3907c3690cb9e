#include "frame/ui/FadeViewAnimation.hpp"

namespace dunmere::frame::ui {

void FadeViewAnimation::Fade(float from, float to, std::function<void()> onComplete) {
    engine::ui::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        if (onComplete) onComplete();
        return;
    }
    // A new run replaces the old one: only the latest completion is owed.
    tween_.Kill();
    group->alpha = from;
    engine::Ref<engine::ui::CanvasGroup> target(group);
    tween_ = engine::motion::Tween::Fade(
                 *group, [target] { return target ? target->alpha : 0.f; },
                 [target](float a) {
                     if (auto* g = target.Get()) g->alpha = a;
                 },
                 to, duration)
                 .SetUpdate(true)
                 .SetLink(*this)
                 .OnComplete(std::move(onComplete));
}

}  // namespace dunmere::frame::ui
