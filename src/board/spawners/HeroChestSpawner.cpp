/*
 * Fills a hero chest's quantities from its record on construction, then gives each next item as
 * one draw from them.
 */
#include "board/spawners/HeroChestSpawner.hpp"

namespace dunmere::board::spawners {

HeroChestSpawner::HeroChestSpawner(const data::HeroChestDataSO& /*sourceDataSO*/,
                                   data::HeroChestPlayerData& record)
    : playerData(&record) {
    FillSpawnItems();
}

std::optional<ItemId> HeroChestSpawner::DecideNextItem() {
    return itemsToSpawn.Take();
}

}  // namespace dunmere::board::spawners
