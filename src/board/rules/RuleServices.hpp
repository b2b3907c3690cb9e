// What the drop rules ask of other board parts (the swap slide and the booster effect of the item
// animations, the bubble spawner) and of the features above the board (analytics, the task engine, the
// live event). Each is one function, so the rules work without them.
#pragma once

#include "board/BoardIds.hpp"
#include "engine/Math.hpp"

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

// --- Beyond the board ---
// Tells the gameplay analytics collector that two items of that id merged.
void OnItemMergeForAnalytics(ItemId merged);
// Publishes the merge to the task engine's listeners (daily tasks, live events, bubbles) with the item made.
void PublishMergeTask(ItemId made);
// The live event's tokens for the made item fly from where it was made (none while the event is locked).
void PlayEventTokenCollect(ItemId made, engine::Vec3 position);

}  // namespace dunmere::board::rules::services
