/*
 * Takes items from the front of the record's own list, so each draw changes the record itself.
 */
#include "board/spawners/MaterialChestSpawner.hpp"

namespace dunmere::board::spawners {

std::optional<ItemId> MaterialChestSpawner::DecideNextItem() {
    auto& list = playerData->remaningToSpawn;
    if (list.empty()) return std::nullopt;
    const ItemId next = list.front();
    list.erase(list.begin());
    return next;
}

}  // namespace dunmere::board::spawners
