// What the board's input asks of its neighbours: the hover glow of the item animations, and the info
// panel's default view (not in the game yet). Each is one function, so the input works without them.
#pragma once

namespace dunmere::board {
class Cell;
}

namespace dunmere::board::input::services {

// The glow on the cell of an equal item under a dragged one, and its end.
void PlayOnHoverAnimation(Cell& cell);
void StopOnHoverAnimation();
// The info panel returns to its default view (no item shown).
void SetActiveViewToDefaultInfo();

}  // namespace dunmere::board::input::services
