// GridInputManager turns the pointer events of the board into gestures for its movers: each press is
// offered to the movers in order and the first that takes it receives the rest of the gesture. It sits
// on the board object, so the event system hands it every press on a cell (the cells are its children
// and carry the colliders the game camera's raycaster hits).
//
// One gesture, as the event system delivers it:
//   OnPointerDown                 movers asked in order; the first that answers true is currentMover
//   OnBeginDrag, OnDrag           (once the finger has moved far enough) to currentMover
//   OnPointerUp                   at lift-off, to currentMover
//   OnEndDrag                     after the release, only when a drag began; currentMover is cleared
//   OnPointerCancel               input was switched off mid-gesture: whatever is dragged goes back
#pragma once

#include <vector>

#include "board/input/BaseMover.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "frame/Manager.hpp"

namespace dunmere::board::input {

class GridInputManager : public frame::Manager<GridInputManager>,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IPointerUpHandler,
                         public engine::ui::IBeginDragHandler,
                         public engine::ui::IDragHandler,
                         public engine::ui::IEndDragHandler,
                         public engine::ui::IPointerCancelHandler {
public:
    // --- Scene data ------------------------------------------------------------------------------
    // Asked for each press, in this order.
    std::vector<engine::Ref<BaseMover>> movers;

    // The mover that took the current press, or none.
    BaseMover* currentMover() const { return currentMover_.Get(); }

    // Every mover drops what it drags back to its cell; views call it when they open over the board.
    void ForceFullyDropToOldPosition();
    // The first mover of type T, or none.
    template <typename T> T* GetMover() const {
        for (const auto& mover : movers)
            if (auto* m = dynamic_cast<T*>(mover.Get())) return m;
        return nullptr;
    }

    // The board camera's world point under a screen point (pixels, origin bottom-left); the screen
    // point itself at z 0 without a camera.
    static engine::Vec3 GetWorldPoint(engine::Vec2 screenPoint);

    // --- Pointer events (from the event system) ----------------------------------------------------
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnPointerCancel(engine::ui::PointerEventData& e) override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<BaseMover> currentMover_;
};

}  // namespace dunmere::board::input
