// Builds the storage button into its place on the board screen: a plate with the storage's picture and
// the badge of stored items, pressed to open the storage screen, and a drop target for dragged items.
#pragma once

#include "board/ui/GamePlayView.hpp"

namespace dunmere::scenes::gameplay {

void BuildStorageButton(board::ui::GamePlayView& screen);

}  // namespace dunmere::scenes::gameplay
