/*
 * Registers a component with its world's 2D service on enabling, and on disabling removes it from
 * that same remembered service.
 */
#include "engine/world2d/World2DComponent.hpp"

#include "engine/world2d/World2D.hpp"

namespace dunmere::engine::world2d {

void World2DComponent::OnEnable() {
    world2d_ = &World2D::Of(*this);
    Enlist(*world2d_, true);
    OnEnabled2D();
}

void World2DComponent::OnDisable() {
    if (world2d_) Enlist(*world2d_, false);
    OnDisabled2D();
}

}  // namespace dunmere::engine::world2d
