// BaseMover is one way of moving things on the board with a finger: the input manager offers it each
// press, and the mover that takes the press receives the rest of that gesture. The masks say which
// layers a press may pick from and a release may drop on; tutorials narrow them for a step and restore
// them afterwards.
#pragma once

#include <cstdint>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/world2d/LayerMask.hpp"

namespace dunmere::board::input {

class BaseMover : public engine::Component {
public:
    // --- Scene data ------------------------------------------------------------------------------
    uint32_t startDragMask = engine::world2d::LayerMask::Everything;
    uint32_t endDragMask = engine::world2d::LayerMask::Everything;
    // The masks RestoreLayers returns to; taken from the masks above when the mover is created.
    uint32_t defaultstartDragMask = engine::world2d::LayerMask::Everything;
    uint32_t defaultEndDragMask = engine::world2d::LayerMask::Everything;

    // --- Gesture (world points; called by GridInputManager) --------------------------------------
    // True when the mover takes the press; it then receives the gesture's later events.
    virtual bool TryOnPointerDown(engine::Vec3 worldPoint) = 0;
    virtual void OnPointerUp(engine::Vec3 worldPoint) = 0;
    virtual void OnBeginDrag(engine::Vec3 worldPoint) = 0;
    virtual void OnEndDrag(engine::Vec3 worldPoint) = 0;
    virtual void OnDrag(engine::Vec3 worldPoint) = 0;
    // Whatever the mover drags goes back to its cell (a view opened over the board).
    virtual void ForceFullyDropToOldPosition() = 0;

    // --- Masks -----------------------------------------------------------------------------------
    // The current mask is remembered, then replaced. Called twice, the second call remembers what the
    // first one set.
    void SetDragStartMask(uint32_t mask);
    void SetDragEndMask(uint32_t mask);
    // Both masks return to the remembered ones.
    void RestoreLayers();

protected:
    // Creation: both remembered masks are taken from the current ones.
    void Awake() override;
};

}  // namespace dunmere::board::input
