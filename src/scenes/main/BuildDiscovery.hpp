// Builds the collection screen into the town's scene: the popup with its tab bar, the hero tab (a card per
// hero of the hero table, each with its item chain) and the item tabs (a row per chain, a cell per tier),
// and the hero tab's help popup, from content/collections/views.json and the item catalogue.
#pragma once

#include "frame/ui/MainUIManager.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::scenes::main {

void BuildDiscovery(engine::GameObject& registryObject, frame::ui::MainUIManager& registry);

}  // namespace dunmere::scenes::main
