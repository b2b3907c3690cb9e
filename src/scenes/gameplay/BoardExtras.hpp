// Builds the board screen's extras: the reward stack's gift box in the right-side column, the reward
// box's popup, and the layer that material flights cross to the storage button.
#pragma once

#include "board/ui/GamePlayView.hpp"

namespace dunmere::scenes::gameplay {

void BuildBoardExtras(board::ui::GamePlayView& screen);

}  // namespace dunmere::scenes::gameplay
