// SpriteMask is a rectangle in world space, centred on its object (scaled, not rotated), that clips the
// renderers which interact with masks: VisibleInsideMask ones show only inside a mask, and
// VisibleOutsideMask ones only outside. With a custom range it reaches only renderers whose (sorting
// layer, order) lies above the back bound and up to the front bound.
#pragma once

#include "engine/Math.hpp"
#include "engine/world2d/SortingLayers.hpp"
#include "engine/world2d/World2DComponent.hpp"

namespace dunmere::engine::world2d {

class SpriteMask : public World2DComponent {
public:
    Vec2 size{1, 1};  // world units, before the object's scale
    Vec2 offset{};
    bool isCustomRangeActive = false;
    int frontSortingLayerID = SortingLayers::DefaultId;
    int frontSortingOrder = 0;
    int backSortingLayerID = SortingLayers::DefaultId;
    int backSortingOrder = 0;

    // The masked area in world space now.
    Rect WorldRect() const;
    // Whether a renderer at this sorting place is within the custom range (always without one).
    bool Reaches(int sortingLayerID, int sortingOrder) const;

private:
    void Enlist(World2D& world, bool add) override;
};

}  // namespace dunmere::engine::world2d
