// A manager on an object of its own in the persistent scene, behind a loading gate, as the boot scene puts
// them; for fixtures that should not need the whole object class.
#pragma once

#include <string>
#include <utility>

#include "engine/AddComponent.hpp"
#include "frame/ManagerInstanceLoader.hpp"

namespace dunmere::engine {
class GameObject;
class World;
}  // namespace dunmere::engine

namespace dunmere::support {

// A switched-off object of the world's persistent scene with a loading gate of the kind.
engine::GameObject& NewManagerObject(engine::World& world, const std::string& name, frame::LoadingType type);
// Switches the object on: its gate and the components on it wake.
void WakeManagerObject(engine::GameObject& object);

// Puts a manager of type T on a new gated object and wakes it.
template <typename T, typename... Args>
T& AddManagerObject(engine::World& world, const std::string& name, frame::LoadingType type, Args&&... args) {
    engine::GameObject& object = NewManagerObject(world, name, type);
    T& manager = engine::AddComponentTo<T>(object, std::forward<Args>(args)...);
    WakeManagerObject(object);
    return manager;
}

}  // namespace dunmere::support
