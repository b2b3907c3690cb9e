/*
 * Draws from a live bag in memory that is built from the counts in the source's record. An
 * ordinary draw changes only the live bag; a refill rewrites both.
 */
#include "board/spawners/AutomaticSourceSpawner.hpp"

#include "board/sources/SimpleSourcePlayerData.hpp"
#include "data/SimpleSourceDataSO.hpp"

namespace dunmere::board::spawners {

AutomaticSourceSpawner::AutomaticSourceSpawner(const data::SimpleSourceDataSO& asset,
                                               sources::ChargedSourcePlayerData& record)
    : sourceDataSO(&asset), itemPlayerData(&record) {
    FillAvailableItems();
}

void AutomaticSourceSpawner::FillAvailableItems() {
    // A peeked choice belongs to the old bag, so it is dropped before the refill.
    pick.Forget();
    FillBag(availableItems, itemPlayerData->itemSpawnDatas);
}

void AutomaticSourceSpawner::ResetAvailableItems() {
    availableItems.clear();
    // The record comes first because FillAvailableItems reads its counts: values 3 and 2 give five
    // items.
    itemPlayerData->ResetItemSpawnDatas(sourceDataSO->spawnItemDatas);
    FillAvailableItems();
}

std::optional<ItemId> AutomaticSourceSpawner::PeekNextItem() {
    if (availableItems.empty()) ResetAvailableItems();
    return pick.Peek(availableItems);
}

std::optional<ItemId> AutomaticSourceSpawner::DecideNextItem() {
    if (availableItems.empty()) ResetAvailableItems();
    const auto next = pick.Take(availableItems);
    // Testing next avoids a second refill when even the fresh bag gave nothing.
    if (next && availableItems.empty()) ResetAvailableItems();
    return next;
}

}  // namespace dunmere::board::spawners
