// Builds the town scene "Main": the two cameras, the town's view registry and its views, the town's
// managers and the town's backdrop. It is loaded once at start-up and stays loaded behind the board.
#pragma once

#include "engine/Scene.hpp"
#include "frame/WorldLayers.hpp"

namespace dunmere::scenes {

using frame::BOARD_LAYER;
using frame::TOWN_LAYER;
inline constexpr int MAIN_CANVAS_ORDER = 10;
inline constexpr int BOARD_CANVAS_ORDER = 0;
inline constexpr const char* TOAST_STYLES = "ui/toasts.json";

void BuildMainScene(engine::Scene& scene);

}  // namespace dunmere::scenes
