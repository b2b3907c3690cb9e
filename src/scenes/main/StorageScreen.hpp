// Builds storage into the town's scene: the storage manager with the storage asset, and the storage
// screen (a popup of the town's view registry) with its scrolling slots and the materials area, from
// the screen values in content/board/storage.json.
#pragma once

#include "engine/Scene.hpp"
#include "frame/ui/MainUIManager.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::scenes::main {

void BuildStorage(engine::Scene& scene, engine::GameObject& registryObject, frame::ui::MainUIManager& registry);

}  // namespace dunmere::scenes::main
