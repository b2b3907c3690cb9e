/*
 * The fill is stored even when there is no rectangle to resize.
 */
#include "frame/ui/RectFillBar.hpp"

#include "engine/Math.hpp"

namespace dunmere::frame::ui {

void RectFillBar::Fill(float fillAmount) {
    FillAmount = engine::Clamp01(fillAmount);
    engine::ui::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    const float full = axis == engine::ui::Axis::Horizontal ? width : height;
    // With width 200, a fill of 0.25 gives 50 and a fill of 1.5 gives 200.
    rect->SetSizeWithCurrentAnchors(axis, FillAmount * full);
}

void RectFillBar::SetWith() {
    if (engine::ui::RectTransform* rect = rectTransform.Get()) width = rect->rect().width;
}

}  // namespace dunmere::frame::ui
