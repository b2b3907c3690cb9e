// World2DComponent is the base of the components World2D keeps track of (renderers, sorting groups,
// sprite masks, colliders): they are registered while enabled on an active object, and cost nothing
// per frame themselves.
#pragma once

#include "engine/Component.hpp"

namespace dunmere::engine::world2d {

class World2D;

class World2DComponent : public Component {
protected:
    // Subclasses hook these instead of OnEnable/OnDisable, which keep the registration.
    virtual void OnEnabled2D() {}
    virtual void OnDisabled2D() {}
    bool WantsUpdate() const override { return false; }
    World2D* world2d() const { return world2d_; }

private:
    friend class World2D;
    void OnEnable() final;
    void OnDisable() final;
    virtual void Enlist(World2D& world, bool add) = 0;

    World2D* world2d_ = nullptr;
    int registryIndex_ = -1;
};

}  // namespace dunmere::engine::world2d
