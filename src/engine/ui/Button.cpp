/*
 * Passes a click on to the onClick listeners only while interactable.
 */
#include "engine/ui/Button.hpp"

namespace dunmere::engine::ui {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace dunmere::engine::ui
