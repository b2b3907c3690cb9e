#include "frame/ui/CustomUIButton.hpp"

#include "town/CameraManager.hpp"

namespace dunmere::frame::ui {

void CustomUIButton::OnPointerClick(engine::ui::PointerEventData& e) {
    if (town::CameraManager::IsClickPrevent()) return;
    engine::ui::Button::OnPointerClick(e);
}

}  // namespace dunmere::frame::ui
