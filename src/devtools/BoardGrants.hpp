// BoardGrants puts what the developer tools conjure onto the board: an item in a cell as if a source had
// made it, or in a bubble or wrapped form, and the items an order wants. They also find the order cards
// on the strip. Nothing here saves; callers save once after their grants.
#pragma once

#include <vector>

#include "board/BoardIds.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::orders {
class BaseOrder;
}
namespace dunmere::orders::ui {
class BaseOrderView;
}

namespace dunmere::devtools {

// The first empty cell gets a new plain item of the id, built at `from` and flown into the cell like a
// spawn from a source. False when the board is not loaded, is full, or the id names no item.
bool SpawnItem(board::ItemId itemId, const engine::Transform& from);
// The same in another form (a bubble holding the item, a wrapped item): it glides from `from` into the
// first empty cell.
bool SpawnItemAs(board::ItemId itemId, board::ItemType form, const engine::Transform& from);
// Each wanted item of the order spawned as above; items that find no empty cell are skipped. Answers how
// many were spawned.
int SpawnOrderItems(const orders::BaseOrder& order, const engine::Transform& from);
// Where spawns fly from: the order strip's manager, or the board's top edge; none without a board.
const engine::Transform* SpawnOrigin();

// The order cards on the strip, in strip order, that have an order; empty without a board.
std::vector<orders::ui::BaseOrderView*> OrderCards();

}  // namespace dunmere::devtools
