/*
 * Builds the object switched off so that a manager can still be added beside its gate before
 * anything wakes; WakeManagerObject comes last, once the components are on.
 */
#include "ManagerObject.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"

namespace dunmere::support {

engine::GameObject& NewManagerObject(engine::World& world, const std::string& name, frame::LoadingType type) {
    engine::GameObject* object = world.PersistentScene().CreateGameObject(name);
    object->SetActive(false);
    object->AddComponent<frame::ManagerInstanceLoader>(type);
    return *object;
}

void WakeManagerObject(engine::GameObject& object) { object.SetActive(true); }

}  // namespace dunmere::support
