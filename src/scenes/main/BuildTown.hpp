// Builds the town into the town scene: the land around the areas, the root the areas are built under,
// and the town's building popups in the town's view registry.
#pragma once

#include "engine/Scene.hpp"
#include "frame/ui/MainUIManager.hpp"

namespace dunmere::scenes::main {

void BuildTown(engine::Scene& scene, engine::GameObject& registryObject, frame::ui::MainUIManager& registry);

}  // namespace dunmere::scenes::main
