/*
 * Draws a source's items from a live bag built from the record's counts. When the bag is empty,
 * the record is reset from the asset first and the bag is then filled from the record.
 */
#include "board/spawners/SimpleSourceItemSpawner.hpp"

#include "board/sources/SimpleSourcePlayerData.hpp"
#include "data/SimpleSourceDataSO.hpp"

namespace dunmere::board::spawners {

SimpleSourceItemSpawner::SimpleSourceItemSpawner(const data::SimpleSourceDataSO& asset,
                                                 sources::SimpleSourcePlayerData& record)
    : sourceDataSO(&asset), playerData(&record) {
    FillAvailableItems();
}

void SimpleSourceItemSpawner::FillAvailableItems() {
    pick.Forget();
    // FillBag appends, so the bag must be empty by now; ResetAvailableItems clears it before
    // calling.
    FillBag(availableItems, playerData->itemSpawnDatas);
}

void SimpleSourceItemSpawner::ResetAvailableItems() {
    availableItems.clear();
    playerData->ResetItemSpawnDatas(sourceDataSO->spawnItemDatas);
    FillAvailableItems();
}

std::optional<ItemId> SimpleSourceItemSpawner::PeekNextItem() {
    if (availableItems.empty()) ResetAvailableItems();
    return pick.Peek(availableItems);
}

std::optional<ItemId> SimpleSourceItemSpawner::DecideNextItem() {
    if (availableItems.empty()) ResetAvailableItems();
    return pick.Take(availableItems);
}

}  // namespace dunmere::board::spawners
