// Transform places an object in 2D: local position (z kept for depth sorting), rotation about z in
// degrees, and scale, relative to the parent's Transform.
#pragma once

#include <cstdint>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace dunmere::engine {

class Transform : public Component {
public:
    Vec3 localPosition{};
    float localRotation = 0;  // degrees, counter-clockwise
    Vec3 localScale = Vec3::One();

    Transform* parent() const;

    // Where the object sits in world space, composed once from the root down: the parent's lossy scale,
    // then its rotation, then its position.
    struct WorldPose {
        Vec3 position{};
        float rotation = 0;  // degrees, counter-clockwise
        Vec3 scale = Vec3::One();
        float cos = 1, sin = 0;  // of rotation
    };
    const WorldPose& worldPose() const;

    Vec3 position() const { return worldPose().position; }
    void SetPosition(Vec3 world);
    float rotation() const { return worldPose().rotation; }
    void SetRotation(float worldDegrees) { localRotation = worldDegrees - (parent() ? parent()->rotation() : 0.f); }
    Vec3 lossyScale() const { return worldPose().scale; }

    // Local point of this transform to world space, and back.
    Vec3 TransformPoint(Vec3 local) const {
        const WorldPose& p = worldPose();
        const float x = local.x * p.scale.x, y = local.y * p.scale.y;
        return {p.position.x + x * p.cos - y * p.sin, p.position.y + x * p.sin + y * p.cos, p.position.z + local.z};
    }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // A pose is kept with the local values and the parent's pose it was composed from, and composed
    // again only when one of them differs (game code writes the local fields directly, so each ask
    // compares them up the tree). While a frame's draw list is gathered nothing moves: each object is
    // checked once inside the scope, however often drawing asks for the same parents' poses.
    class FrozenPoses {
    public:
        FrozenPoses();
        ~FrozenPoses();
        FrozenPoses(const FrozenPoses&) = delete;
        FrozenPoses& operator=(const FrozenPoses&) = delete;

    private:
        uint64_t previous_;
    };

protected:
    bool WantsUpdate() const override { return false; }

private:
    static uint64_t frozenStamp_;  // 0: poses may change at any time
    mutable WorldPose pose_;
    mutable uint64_t poseStamp_ = 0;
    // Unique over every transform's every composition (0: never composed), so that a child sees that its
    // parent's pose changed, or that it has another parent, by one number.
    mutable uint64_t poseVersion_ = 0;
    mutable uint64_t parentVersion_ = 0;
    mutable Vec3 keptPosition_{};
    mutable float keptRotation_ = 0;
    mutable Vec3 keptScale_{};
};

}  // namespace dunmere::engine
