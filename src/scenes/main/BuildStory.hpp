// Builds the town's chat popup of the buildings' stories, with the templates of its bubbles, into the
// town's view registry.
#pragma once

#include "engine/GameObject.hpp"
#include "frame/ui/MainUIManager.hpp"

namespace dunmere::scenes::main {

void BuildStory(engine::GameObject& registryObject, frame::ui::MainUIManager& registry);

}  // namespace dunmere::scenes::main
