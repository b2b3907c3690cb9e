/*
 * Computes the mask's world rectangle and decides which sorting places it affects.
 */
#include "engine/world2d/SpriteMask.hpp"

#include <cmath>
#include <utility>

#include "engine/Transform.hpp"
#include "engine/world2d/Pose2D.hpp"
#include "engine/world2d/World2D.hpp"

namespace dunmere::engine::world2d {

Rect SpriteMask::WorldRect() const {
    const Pose2D pose = Pose2D::Of(transform());
    const Vec2 c = pose.TransformPoint(offset);
    const float w = std::abs(size.x * pose.scale.x), h = std::abs(size.y * pose.scale.y);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

bool SpriteMask::Reaches(int sortingLayerID, int sortingOrder) const {
    if (!isCustomRangeActive) return true;
    const std::pair<int, int> at{SortingLayers::ValueOf(sortingLayerID), sortingOrder};
    const std::pair<int, int> back{SortingLayers::ValueOf(backSortingLayerID), backSortingOrder};
    const std::pair<int, int> front{SortingLayers::ValueOf(frontSortingLayerID), frontSortingOrder};
    // Pairs compare by layer first, then by order. With back (1, 5) and front (2, 0), the places
    // (1, 6) and (2, 0) are reached, but (1, 5) and (2, 1) are not. Layers enter as draw positions
    // because ids don't follow the draw order.
    return back < at && at <= front;
}

void SpriteMask::Enlist(World2D& world, bool add) {
    if (add)
        world.Add(*this);
    else
        world.Remove(*this);
}

}  // namespace dunmere::engine::world2d
