// Builds the item info panel into the board screen's info strip (one view per family of item kinds,
// each with its title row, description, chain button and its own buttons) and the chain popups over the
// screen.
#pragma once

#include "board/ui/GamePlayView.hpp"
#include "engine/Scene.hpp"

namespace dunmere::scenes::gameplay {

void BuildInfoPanel(board::ui::GamePlayView& screen);

// A board screen that holds only the info panel (at the bottom, as the game places it) on a canvas of
// its own: for boards built without the whole screen.
board::ui::GamePlayView& BuildInfoPanelScreen(engine::Scene& scene);

}  // namespace dunmere::scenes::gameplay
