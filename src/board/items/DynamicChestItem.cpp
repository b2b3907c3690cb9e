/*
 * Builds a random-count chest, new or from saved text, and hands its item choice to a spawner. The
 * asset and the record are set first, because the spawner is constructed from both. The
 * timed-chest base then drives the chest through the peek, forget, take and spent hooks.
 */
#include "board/items/DynamicChestItem.hpp"

#include <spdlog/spdlog.h>

#include "board/items/ItemKindServices.hpp"
#include "board/spawners/SpawnerRandom.hpp"

namespace dunmere::board::items {

void DynamicChestItem::OnInit(const data::BaseItemDataSO& asset) {
    itemDataSO = KeepChestAsset(asset, ownAsset_);
    itemPlayerData = std::make_unique<DynamicChestPlayerData>();
    itemPlayerData->itemId = asset.itemId;
    itemPlayerData->canItemSpawn = !itemDataSO->isTimerEnable;
    // From min up to but not including max; equal bounds give min, bounds the wrong way round nothing.
    const int span = itemDataSO->max - itemDataSO->min;
    // With min 3 and max 6 the span is 3, so the chest starts with 3, 4 or 5.
    itemPlayerData->remainingItemToSpawn = span < 0 ? 0 : itemDataSO->min + spawners::RandomIndex(span);
    SetSprite();
    itemSpawner = std::make_unique<spawners::DynamicChestSpawner>(*itemDataSO, *itemPlayerData);
    StartNew();
    services::AddToDiscovery(asset.itemId);
}

bool DynamicChestItem::OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) {
    // Parsed into a local first: text that cannot be read returns false with the chest's members
    // untouched.
    auto loaded = std::make_unique<DynamicChestPlayerData>();
    if (!loaded->FromText(text)) return false;
    itemDataSO = KeepChestAsset(asset, ownAsset_);
    itemPlayerData = std::move(loaded);
    if (itemPlayerData->remainingItemToSpawn < 0) {
        spdlog::warn("chest {}_{}: the saved count {} is below 0; 0 is used", asset.itemId.categoryId, asset.itemId.tier,
                     itemPlayerData->remainingItemToSpawn);
        itemPlayerData->remainingItemToSpawn = 0;
    }
    SetSprite();
    itemSpawner = std::make_unique<spawners::DynamicChestSpawner>(*itemDataSO, *itemPlayerData);
    StartLoaded();
    services::AddToDiscovery(asset.itemId);
    return true;
}

std::optional<ItemId> DynamicChestItem::PeekNextItem() {
    // The spawner is tested first, as DropKindData clears it together with itemDataSO.
    if (!itemSpawner || itemDataSO->HasContentError()) return std::nullopt;
    return itemSpawner->PeekNextItem();
}

void DynamicChestItem::ForgetNextItem() {
    if (itemSpawner) itemSpawner->ForgetNextItem();
}

// Needs a live spawner, which holds once PeekNextItem has returned an id. The id itself is not
// used: the spawner makes its next decision and the record counts the item given.
void DynamicChestItem::TakeNextItem(ItemId /*next*/) {
    itemSpawner->DecideNextItem();
    itemPlayerData->OnItemSpawn();
}

// A chest without a spawner counts as spent.
bool DynamicChestItem::IsSpent() const { return !itemSpawner || !itemSpawner->CanSpawnItem(); }

void DynamicChestItem::DropKindData() {
    // The spawner goes first because it was built on the record and the asset released below.
    itemSpawner.reset();
    itemPlayerData.reset();
    itemDataSO = nullptr;
    ownAsset_.reset();
}

}  // namespace dunmere::board::items
