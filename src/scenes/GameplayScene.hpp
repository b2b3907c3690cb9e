// Builds the board scene "Gameplay": the board's view registry with the board screen, and the board's
// backdrop. It is loaded when the player enters the board and unloaded when the player leaves it.
#pragma once

#include "engine/Scene.hpp"

namespace dunmere::scenes {

void BuildGameplayScene(engine::Scene& scene);

}  // namespace dunmere::scenes
