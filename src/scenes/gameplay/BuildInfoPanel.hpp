// Builds the item info panel into the board screen's info strip (one view per family of item kinds,
// each with its title row, description, chain button and its own buttons) and the chain popups over the
// screen.
#pragma once

#include "board/ui/GamePlayView.hpp"

namespace dunmere::scenes::gameplay {

void BuildInfoPanel(board::ui::GamePlayView& screen);

}  // namespace dunmere::scenes::gameplay
