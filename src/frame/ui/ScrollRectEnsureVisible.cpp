/*
 * The animated calls go through ScrollTo, which keeps one scroll running at a time, while the
 * calls without animation set the position directly. Both use normalised positions, where x 0 is
 * the left end and y 1 the top. CenteringPosition works one out from the current sizes, so the
 * list must be laid out before it is called.
 */
#include "frame/ui/ScrollRectEnsureVisible.hpp"

#include "engine/Math.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"

namespace dunmere::frame::ui {

engine::Vec2 ScrollRectEnsureVisible::CenteringPosition(engine::ui::RectTransform& target) {
    engine::ui::RectTransform* viewport = _viewportTransform.Get();
    engine::ui::RectTransform* content = _content.Get();
    if (!viewport || !content) return {};
    const engine::Vec2 view = viewport->size();
    const engine::Vec2 list = content->size();
    const engine::Vec2 item = target.size();
    const engine::Vec3 p = content->InverseTransformPoint(target.position());
    // A list no longer than half its viewport has nowhere to scroll.
    const float spanX = list.x - view.x * 0.5f;
    const float spanY = list.y - view.y * 0.5f;
    float x = spanX > 0 ? engine::Clamp01((p.x + item.x * 0.25f) / spanX) : 0.f;
    // This pulls the position back by up to half a viewport, and by less towards the end, so 1
    // stays 1. With view.x 400, list.x 1000, p.x 500 and item.x 100, x is first 525 / 800 = 0.656
    // and then 0.656 - 0.2 * 0.344 = 0.5875.
    if (list.x > 0) x = engine::Clamp01(x - (view.x * 0.5f / list.x) * (1 - x));
    // Items below the content's origin have a negative y, so dividing by -spanY gives a positive
    // share, which is then flipped because y counts from the bottom.
    const float y0 = spanY > 0 ? (p.y + item.y * 0.25f) / -spanY : 0.f;
    float y = 1 - engine::Clamp01(y0);
    if (list.y > 0) y = engine::Clamp01(y + (view.y * 0.5f / list.y) * y);
    return {x, y};
}

void ScrollRectEnsureVisible::CenterOnItem(engine::ui::RectTransform& target, float duration,
                                           std::function<void()> endAction) {
    ScrollTo(CenteringPosition(target), duration, std::move(endAction));
}

void ScrollRectEnsureVisible::CenterOnItemWithoutAnimation(engine::ui::RectTransform& target) {
    if (auto* sr = _sr.Get()) sr->SetNormalizedPosition(CenteringPosition(target));
}

// The y of 0 is the bottom, so a vertical list needs ScrollToTop to reach its first item.
void ScrollRectEnsureVisible::ScrollToFirst(float duration, std::function<void()> endAction) {
    ScrollTo({0, 0}, duration, std::move(endAction));
}

void ScrollRectEnsureVisible::ScrollToFirstWithoutAnimation() {
    if (auto* sr = _sr.Get()) sr->SetNormalizedPosition({0, 0});
}

void ScrollRectEnsureVisible::ScrollToLast(float duration, std::function<void()> endAction) {
    ScrollTo({1, 0}, duration, std::move(endAction));
}

void ScrollRectEnsureVisible::ScrollToLastWithoutAnimation() {
    if (auto* sr = _sr.Get()) sr->SetNormalizedPosition({1, 0});
}

void ScrollRectEnsureVisible::ScrollToTop(float duration, std::function<void()> endAction) {
    ScrollTo({0, 1}, duration, std::move(endAction));
}

void ScrollRectEnsureVisible::ScrollTo(engine::Vec2 end, float duration, std::function<void()> endAction) {
    engine::ui::ScrollRect* sr = _sr.Get();
    // Without a scroll view nothing starts and endAction is not called.
    if (!sr) return;
    // A newer scroll replaces one still under way.
    if (running_) StopRoutine(running_);
    running_ = StartRoutine(DoScrollAnimation(sr->normalizedPosition(), end, duration, std::move(endAction)));
}

engine::Routine ScrollRectEnsureVisible::DoScrollAnimation(engine::Vec2 start, engine::Vec2 end, float time,
                                                           std::function<void()> endAction) {
    // A time of zero or less arrives at the first step.
    const float rate = time > 0 ? 1.f / time : 0.f;
    float t = 0;
    while (t < 1) {
        // With a time of 0.5 the rate is 2, so a frame of 0.1 s adds 0.2; the last step may pass
        // 1, and the min below stops it at the end.
        t = rate > 0 ? t + float(engine::Time::deltaTime) * rate : 1.f;
        if (auto* sr = _sr.Get()) sr->SetNormalizedPosition(start + (end - start) * std::min(t, 1.f));
        co_await engine::NextFrame{};
    }
    // The handle is cleared before endAction runs, so a scroll started from there keeps its own
    // handle.
    running_ = {};
    if (endAction) endAction();
}

}  // namespace dunmere::frame::ui
