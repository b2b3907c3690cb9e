// Physics2DRaycaster lets the UI event system send pointer events to 2D colliders: put it on a camera's
// object and the colliders it sees on eventMask's layers receive presses, drags and clicks like
// widgets do. Its hits rank below every canvas (they carry the camera's draw order), top-most collider
// first.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.hpp"
#include "engine/ui/Raycaster.hpp"
#include "engine/world2d/LayerMask.hpp"
#include "engine/world2d/Physics2D.hpp"

namespace dunmere::engine::world2d {

class Physics2DRaycaster : public Component, public ui::Raycaster {
public:
    uint32_t eventMask = LayerMask::Everything;
    float maxRayDistance = Physics2D::Infinity;

    void Raycast(Vec2 screenPoint, std::vector<ui::RaycastResult>& results) override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnEnable() final;  // keeps the registration with the event system
    void OnDisable() final;
};

}  // namespace dunmere::engine::world2d
