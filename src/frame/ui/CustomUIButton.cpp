/*
 * Drops a click while the town prevents clicks, otherwise hands it to the base button.
 */
#include "frame/ui/CustomUIButton.hpp"

#include "frame/ui/HomeNeighbours.hpp"

namespace dunmere::frame::ui {

void CustomUIButton::OnPointerClick(engine::ui::PointerEventData& e) {
    if (HomeNeighbours::IsTownClickPrevented()) return;
    engine::ui::Button::OnPointerClick(e);
}

}  // namespace dunmere::frame::ui
