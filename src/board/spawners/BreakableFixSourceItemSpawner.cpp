/*
 * Builds a live bag from the saved counts and draws from it until it is empty; a draw here does
 * not touch the record.
 */
#include "board/spawners/BreakableFixSourceItemSpawner.hpp"

#include "board/sources/BreakableSourcePlayerData.hpp"

namespace dunmere::board::spawners {

BreakableFixSourceItemSpawner::BreakableFixSourceItemSpawner(const data::BreakableSourceDataSO& /*sourceDataSO*/,
                                                             sources::BreakableFixSourcePlayerData& record)
    : playerData(&record) {
    FillAvailableItems();
}

void BreakableFixSourceItemSpawner::FillAvailableItems() {
    // A choice peeked from the previous bag must not survive into the new one.
    pick.Forget();
    FillBag(availableItems, playerData->itemSpawnDatas);
}

std::optional<ItemId> BreakableFixSourceItemSpawner::DecideNextItem() { return pick.Take(availableItems); }

}  // namespace dunmere::board::spawners
