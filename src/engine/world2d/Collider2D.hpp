// 2D colliders: the shapes that picking finds (a board cell under the finger, a building to tap).
// They follow their object's position and scale; boxes also turn with it. A trigger is found like
// any collider unless Physics2D::queriesHitTriggers is off.
#pragma once

#include "engine/Math.hpp"
#include "engine/world2d/HierarchySlot.hpp"
#include "engine/world2d/Pose2D.hpp"
#include "engine/world2d/World2DComponent.hpp"

namespace dunmere::engine::world2d {

class Collider2D : public World2DComponent {
public:
    Vec2 offset{};  // local units, from the object's position
    bool isTrigger = false;

    // Whether a world point lies inside the shape now.
    bool OverlapPoint(Vec2 worldPoint) const { return Contains(Pose2D::Of(transform()), worldPoint); }
    virtual bool Contains(const Pose2D& pose, Vec2 worldPoint) const = 0;

private:
    friend class World2D;
    void Enlist(World2D& world, bool add) override;

    HierarchySlot slot_;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};  // local units
    bool Contains(const Pose2D& pose, Vec2 worldPoint) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;  // local units, scaled by the larger of the object's two scales
    bool Contains(const Pose2D& pose, Vec2 worldPoint) const override;
};

}  // namespace dunmere::engine::world2d
