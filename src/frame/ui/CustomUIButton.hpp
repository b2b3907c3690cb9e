// CustomUIButton is the button of the town's world-space buttons: it ignores taps while the town camera
// is being dragged or pinched, so a pan that ends on a building does not press it.
#pragma once

#include "engine/ui/Button.hpp"

namespace dunmere::frame::ui {

class CustomUIButton : public engine::ui::Button {
public:
    void OnPointerClick(engine::ui::PointerEventData& e) override;
};

}  // namespace dunmere::frame::ui
