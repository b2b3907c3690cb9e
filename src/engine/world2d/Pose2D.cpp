/*
 * Copies a Transform's composed world pose into the flat 2D form and computes upright boxes around
 * rotated rectangles.
 */
#include "engine/world2d/Pose2D.hpp"

#include <cmath>

#include "engine/Transform.hpp"

namespace dunmere::engine::world2d {
Pose2D Pose2D::Of(const Transform& t) {
    const Transform::WorldPose& w = t.worldPose();
    Pose2D p;
    p.position = w.position;
    p.rotation = w.rotation;
    p.scale = {w.scale.x, w.scale.y};
    p.cos = w.cos;
    p.sin = w.sin;
    return p;
}

Rect Pose2D::BoundsOf(Vec2 center, Vec2 size) const {
    const Vec2 c = TransformPoint(center);
    const float w = std::abs(size.x * scale.x) / 2, h = std::abs(size.y * scale.y) / 2;
    // A 4 by 2 rectangle turned 90 degrees has w 2 and h 1, giving ex 1 and ey 2: a 2 by 4 box.
    const float ex = w * std::abs(cos) + h * std::abs(sin);
    const float ey = w * std::abs(sin) + h * std::abs(cos);
    return {c.x - ex, c.y - ey, 2 * ex, 2 * ey};
}

}  // namespace dunmere::engine::world2d
