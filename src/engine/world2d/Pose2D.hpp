// Pose2D is an object's placement in world space (position, rotation, scale) as the 2D world's drawing
// and picking keep it per renderer, taken from the Transform's composed pose.
#pragma once

#include "engine/Math.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::engine::world2d {

struct Pose2D {
    Vec3 position{};
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};
    float cos = 1, sin = 0;  // of rotation

    bool operator==(const Pose2D&) const = default;

    // Same composition as Transform::TransformPoint: the parent's lossy scale, then its rotation.
    static Pose2D Of(const Transform& t);

    Vec2 TransformPoint(Vec2 local) const {
        const float x = local.x * scale.x, y = local.y * scale.y;
        return {position.x + x * cos - y * sin, position.y + x * sin + y * cos};
    }
    Vec2 InverseTransformPoint(Vec2 world) const {
        const float dx = world.x - position.x, dy = world.y - position.y;
        const float x = dx * cos + dy * sin, y = -dx * sin + dy * cos;
        return {scale.x != 0 ? x / scale.x : 0.f, scale.y != 0 ? y / scale.y : 0.f};
    }
    // The world-space box around a local rectangle centred on `center` with `size`, after rotation.
    Rect BoundsOf(Vec2 center, Vec2 size) const;
};

}  // namespace dunmere::engine::world2d
