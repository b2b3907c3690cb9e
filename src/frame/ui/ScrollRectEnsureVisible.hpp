// ScrollRectEnsureVisible scrolls a scroll view so that an item of its list is centred, or to either
// end of the list, at once or over a time.
#pragma once

#include <functional>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace dunmere::frame::ui {

class ScrollRectEnsureVisible : public engine::Component {
public:
    engine::Ref<engine::ui::ScrollRect> _sr;
    engine::Ref<engine::ui::RectTransform> _viewportTransform;
    engine::Ref<engine::ui::RectTransform> _content;

    void CenterOnItem(engine::ui::RectTransform& target, float duration, std::function<void()> endAction = {});
    void CenterOnItemWithoutAnimation(engine::ui::RectTransform& target);
    void ScrollToFirst(float duration, std::function<void()> endAction = {});
    void ScrollToFirstWithoutAnimation();
    void ScrollToLast(float duration, std::function<void()> endAction = {});
    void ScrollToLastWithoutAnimation();
    // The top of a vertical list (its first item in reading order).
    void ScrollToTop(float duration, std::function<void()> endAction = {});

    // The normalised position that centres the target as far as the list's ends allow.
    engine::Vec2 CenteringPosition(engine::ui::RectTransform& target);

protected:
    bool WantsUpdate() const override { return false; }

private:
    void ScrollTo(engine::Vec2 end, float duration, std::function<void()> endAction);
    engine::Routine DoScrollAnimation(engine::Vec2 start, engine::Vec2 end, float time, std::function<void()> endAction);
    engine::RoutineHandle running_;
};

}  // namespace dunmere::frame::ui
