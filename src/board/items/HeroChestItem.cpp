/*
 * Adds the hero's discovery and the tier toast to the shared quantity chest.
 */
#include "board/items/HeroChestItem.hpp"

#include "board/BoardManager.hpp"
#include "board/Cell.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::items {

void HeroChestItem::OnInit(const data::BaseItemDataSO& asset) {
    QuantityChestItem::OnInit(asset);
    // Reads itemDataSO, so the base OnInit has to run before it.
    services::OnHeroChestDiscover(itemDataSO->characterId);
}

void HeroChestItem::OnItemPlaced(Cell& cell, ItemId spawnedId) {
    if (auto* board = BoardManager::Instance()) board->ShowToastMessage(spawnedId.tier, cell.transform().position());
}

}  // namespace dunmere::board::items
