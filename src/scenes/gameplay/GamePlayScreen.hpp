// Builds the board screen into the board scene: the board camera's fit (its required and maximum areas),
// the board's view registry on its canvas, and the board screen with its top part (the order strip and
// the right-side icon panel) and bottom part (the back button, the info panel's strip and the storage
// button's place), from the layout values in content/scenes/gameplay.json.
#pragma once

#include "board/ui/GamePlayView.hpp"
#include "engine/Scene.hpp"

namespace dunmere::scenes::gameplay {

inline constexpr const char* GAMEPLAY_SCENE_FILE = "scenes/gameplay.json";

// Call after the board is built: the screen is laid out against the board's edges.
board::ui::GamePlayView& BuildGamePlayScreen(engine::Scene& scene);

}  // namespace dunmere::scenes::gameplay
