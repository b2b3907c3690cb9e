// Adding a component to an object, for files that only declare GameObject: GameObject::AddComponent is
// the same call and goes through here.
#pragma once

#include <memory>
#include <utility>

#include "engine/Component.hpp"

namespace dunmere::engine {

class GameObject;

// Puts a component made elsewhere on the object; it wakes at once when the object is active.
Component& AttachComponent(GameObject& object, std::unique_ptr<Component> component);

template <typename T, typename... Args> T& AddComponentTo(GameObject& object, Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(object, std::move(component));
    return ref;
}

}  // namespace dunmere::engine
