/*
 * Fills a static chest's quantities from its record when built; each successful draw then lowers
 * one id's quantity by one.
 */
#include "board/spawners/StaticChestSpawner.hpp"

namespace dunmere::board::spawners {

StaticChestSpawner::StaticChestSpawner(const data::StaticChestDataSO& /*sourceDataSO*/,
                                       data::StaticChestPlayerData& record)
    : playerData(&record) {
    FillSpawnItems();
}

std::optional<ItemId> StaticChestSpawner::DecideNextItem() {
    return itemsToSpawn.Take();
}

}  // namespace dunmere::board::spawners
