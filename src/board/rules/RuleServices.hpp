// What the drop rules ask of other board parts: the swap slide and the booster effect of the item
// animations, and the bubble spawner. Each is one function, so the rules work
// without them.
#pragma once

namespace dunmere::board {
class BaseItem;
class Cell;
}  // namespace dunmere::board

namespace dunmere::board::rules::services {

// The item slides from where it is into the cell (it is already that cell's item); without the
// animations it is put there at once.
void ItemSwapAnimation(Cell& destinationCell, BaseItem& item);
void PlayBoosterMergeEffect(BaseItem& item);
// The bubble spawner may put a bubble holding a copy of the merge result next to it.
void CheckForBubbleSpawn(Cell& cell);

}  // namespace dunmere::board::rules::services
