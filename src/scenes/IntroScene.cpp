/*
 * Turns each known boot list entry into a switched-off object and hands its gate to the
 * ManagerLoader.
 */
#include "scenes/IntroScene.hpp"

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "frame/ManagerCatalog.hpp"
#include "frame/ManagerLoader.hpp"

namespace dunmere::scenes {

void BuildIntroScene(engine::Scene& scene, const BootList& list) {
    auto& loader = scene.CreateGameObject("ManagerLoader")->AddComponent<frame::ManagerLoader>();
    for (const BootListEntry& entry : list.managers) {
        const frame::ManagerBuilder* build = frame::ManagerCatalog::Find(entry.name);
        // Checked before the object is created, so an unknown name leaves no empty object in the
        // scene.
        if (!build) {
            spdlog::error("Boot list names '{}', which no manager registers; left out", entry.name);
            continue;
        }
        engine::GameObject* object = scene.CreateGameObject(entry.name);
        object->SetActive(false);
        // The gate goes first: a manager looks its loader up when it is created.
        auto& gate = object->AddComponent<frame::ManagerInstanceLoader>(entry.loadingType);
        (*build)(*object);
        // Gates are added in list order without gaps: for A, an unknown B and C, the loader gets
        // the gates of A and C.
        loader.managers.emplace_back(&gate);
    }
}

}  // namespace dunmere::scenes
