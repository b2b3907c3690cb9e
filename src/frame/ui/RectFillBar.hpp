// RectFillBar shows a progress by resizing a rectangle along one axis, from empty to its full size.
#pragma once

#include "engine/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::frame::ui {

class RectFillBar : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::ui::Axis axis = engine::ui::Axis::Horizontal;
    float width = 0;   // the full size
    float height = 0;
    float FillAmount = 0;  // the last fill, 0..1

    // Clamps to 0..1, keeps it, and resizes the rectangle along the axis (its anchors stay).
    void Fill(float fillAmount);
    // Takes the rectangle's current width as the full width.
    void SetWith();

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::frame::ui
