// Builds the board into the board scene: the board manager and item registry, one cell object per
// position of the start layout (with its level lock, order marker and picking collider), and the
// board's edge markers. The layout values come from content/board/.
#pragma once

#include "engine/Scene.hpp"

namespace dunmere::board {

inline constexpr const char* BOARD_SCENE_FILE = "board/board.json";
inline constexpr const char* TIER_TOAST_FILE = "board/tier_toasts.json";

void BuildBoard(engine::Scene& scene);

// Registers the board's managers that live in the boot scene (catalogue, sprites, prices) by their
// names in the boot list, and the board's item kinds with the factory and the catalogue.
void RegisterBoardManagers();

}  // namespace dunmere::board
