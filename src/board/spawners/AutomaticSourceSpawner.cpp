#include "board/spawners/AutomaticSourceSpawner.hpp"

#include "board/spawners/SpawnerDraws.hpp"

namespace dunmere::board::spawners {

AutomaticSourceSpawner::AutomaticSourceSpawner(const data::AutomaticSourceDataSO& asset,
                                               data::AutoSpawnItemSourcePlayerData& record)
    : sourceDataSO(&asset), itemPlayerData(&record) {
    FillAvailableItems();
}

void AutomaticSourceSpawner::FillAvailableItems() {
    FillBag(availableItems, itemPlayerData->itemSpawnDatas);
}

void AutomaticSourceSpawner::ResetAvailableItems() {
    availableItems.clear();
    itemPlayerData->ResetItemSpawnDatas(sourceDataSO->spawnItems);
    FillAvailableItems();
}

std::optional<ItemId> AutomaticSourceSpawner::DecideNextItem() {
    if (availableItems.empty()) ResetAvailableItems();
    const auto next = TakeAtRandom(availableItems);
    if (next && availableItems.empty()) ResetAvailableItems();
    return next;
}

}  // namespace dunmere::board::spawners
