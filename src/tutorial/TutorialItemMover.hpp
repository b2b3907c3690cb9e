// TutorialItemMover is the handle over the tutorial's highlight: a tap on it runs the view's click
// action, and a drag on it reaches the board's input, so the lifted cells under the hole can be
// dragged and dropped; a drag that leaves the handle goes back to where it began. The end of every drag
// runs the view's drag-end action.
#pragma once

#include <functional>

#include "engine/Component.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace dunmere::tutorial {

class TutorialItemMover : public engine::Component,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler,
                          public engine::ui::IBeginDragHandler,
                          public engine::ui::IDragHandler,
                          public engine::ui::IEndDragHandler {
public:
    // --- Scene data ---
    std::function<void()> clickEvent;
    std::function<void()> endDragEvent;
    // Whether the board takes the gestures (a board cell is highlighted).
    std::function<bool()> reachesBoard;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    bool ToBoard() const { return reachesBoard && reachesBoard(); }
    bool isDragging = false;
    bool sentBack_ = false;
    engine::Vec2 dragStartPosition{};
};

}  // namespace dunmere::tutorial
