// Builds the board scene "Gameplay": the backdrop, the board, the board camera's fit and the board screen with
// its registry. It is loaded when the player enters the board and unloaded when the player leaves it.
#pragma once

#include "engine/Scene.hpp"

namespace dunmere::scenes {

void BuildGameplayScene(engine::Scene& scene);

}  // namespace dunmere::scenes
