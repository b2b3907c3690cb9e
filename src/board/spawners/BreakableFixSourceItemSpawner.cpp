#include "board/spawners/BreakableFixSourceItemSpawner.hpp"

#include "board/spawners/SpawnerDraws.hpp"

namespace dunmere::board::spawners {

BreakableFixSourceItemSpawner::BreakableFixSourceItemSpawner(
    const data::BreakableSourceDataSO& /*sourceDataSO*/, data::BreakableFixSourcePlayerData& record)
    : playerData(&record) {
    FillAvailableItems();
}

void BreakableFixSourceItemSpawner::FillAvailableItems() {
    FillBag(availableItems, playerData->itemSpawnDatas);
}

std::optional<ItemId> BreakableFixSourceItemSpawner::DecideNextItem() {
    return TakeAtRandom(availableItems);
}

}  // namespace dunmere::board::spawners
