/*
 * Hit tests for the two shapes, plus their entry into and removal from World2D: boxes test in
 * local space, circles in world space.
 */
#include "engine/world2d/Collider2D.hpp"

#include <algorithm>
#include <cmath>

#include "engine/world2d/World2D.hpp"

namespace dunmere::engine::world2d {

void Collider2D::Enlist(World2D& world, bool add) {
    if (add)
        world.Add(*this);
    else
        world.Remove(*this);
}

bool BoxCollider2D::Contains(const Pose2D& pose, Vec2 worldPoint) const {
    // A zero scale cannot be inverted, and such a box has no area to hit.
    if (pose.scale.x == 0 || pose.scale.y == 0) return false;
    const Vec2 local = pose.InverseTransformPoint(worldPoint) - offset;
    return std::abs(local.x) <= std::abs(size.x) / 2 && std::abs(local.y) <= std::abs(size.y) / 2;
}

bool CircleCollider2D::Contains(const Pose2D& pose, Vec2 worldPoint) const {
    const Vec2 center = pose.TransformPoint(offset);
    // Scale (2, -3) with radius 0.5 gives 1.5.
    const float r = radius * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
    const Vec2 d = worldPoint - center;
    return d.x * d.x + d.y * d.y <= r * r;
}

}  // namespace dunmere::engine::world2d
