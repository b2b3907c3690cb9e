// Button calls its onClick listeners when the player taps it (press and release on it, no drag) while
// it is interactable.
//
//   button.onClick.Register(this, &HomeView::OnPlayClicked);  // dropped when the view dies
#pragma once

#include "engine/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace dunmere::engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace dunmere::engine::ui
