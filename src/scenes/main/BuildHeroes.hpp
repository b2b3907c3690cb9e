// Builds the town's hero popups into the town's view registry: the popup that greets a newly unlocked
// hero and a finished building's hero popup.
#pragma once

#include "frame/ui/MainUIManager.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::scenes::main {

void BuildHeroViews(engine::GameObject& registryObject, frame::ui::MainUIManager& registry);

}  // namespace dunmere::scenes::main
