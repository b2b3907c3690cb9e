// Transform places an object in 2D: local position (z kept for depth sorting), rotation about z in
// degrees, and scale, relative to the parent's Transform.
#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace dunmere::engine {

class Transform : public Component {
public:
    Vec3 localPosition{};
    float localRotation = 0;  // degrees, counter-clockwise
    Vec3 localScale = Vec3::One();

    Transform* parent() const;

    Vec3 position() const { return parent() ? parent()->TransformPoint(localPosition) : localPosition; }
    void SetPosition(Vec3 world);
    float rotation() const { return (parent() ? parent()->rotation() : 0.f) + localRotation; }
    void SetRotation(float worldDegrees) { localRotation = worldDegrees - (parent() ? parent()->rotation() : 0.f); }
    Vec3 lossyScale() const { return parent() ? parent()->lossyScale().Scale(localScale) : localScale; }

    // Local point of this transform to world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::engine
