/*
 * Moves items between the board and the stored entries, leaving the record changes to the data
 * handler and then asking for the displays to be updated. Taking an item out needs a stored entry,
 * a board, an empty cell and an item made from the text, in that order. Each early exit leaves the
 * entry stored.
 */
#include "board/storage/StorageManager.hpp"

#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/BoardManager.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "board/storage/StorageServices.hpp"
#include "engine/GameObject.hpp"

namespace dunmere::board::storage {

void StorageManager::Start() {
    // Init goes first because the place total is computed from the count it repairs.
    storageDataHandler.Init();
    UpdateStorageItemCount();
    RefreshStorageTabs();
}

void StorageManager::AddItem(const BaseItemPlayerData& itemPlayerData) {
    storageDataHandler.AddItem(itemPlayerData);
    UpdateStorageItemCount();
    RefreshStorageTabs();
}

void StorageManager::RemoveItem(int slotIndex, engine::Vec3 slotPosition) {
    std::string itemData;
    if (!storageDataHandler.TryToGetSlotData(slotIndex, itemData)) return;
    auto* board = BoardManager::Instance();
    auto* factory = ItemFactory::Instance();
    if (!board || !factory) {
        // The storage screen opens over the town too, where there is no board to take the item out to.
        services::PlayTextAnimation(TAKE_OUT_ON_BOARD_TEXT, services::AcrossStorageScreen(slotPosition));
        return;
    }
    // The cell is found before the item is made, so no item is created without a place to put it.
    Cell* cell = board->TryToGetEmptyCell();
    if (!cell) return board->ShowBoardFullAnimation(services::AcrossStorageScreen(slotPosition));
    BaseItem* item = factory->GenerateItem(itemData);
    if (!item) {
        // Kept stored: a later build may know the record again.
        spdlog::error("storage: the stored entry {} cannot be made into an item; it stays stored", slotIndex);
        return;
    }
    cell->SetItem(*item, true);
    // The entry is dropped only once the item is in its cell; dropping it earlier would lose the
    // item if it could not be made.
    storageDataHandler.RemoveItem(slotIndex);
    storageDataHandler.SaveData();
    UpdateStorageItemCount();
    RefreshStorageTabs();
    storageDataHandler.SaveData();
}

void StorageManager::OnSlotPurchased() {
    // Nothing is charged here. A caller that needs this place's price must read it before the
    // call, since the raised count moves the lookup on to the next place.
    storageDataHandler.AddSlotInData();
    RefreshStorageTabs();
}

int StorageManager::GetItemCount(ItemId itemId) const {
    int count = 0;
    for (const ItemId& id : storageDataHandler.GetStorageItemIds()) count += id == itemId;
    return count;
}

void StorageManager::RemoveItemId(ItemId itemId) {
    const auto ids = storageDataHandler.GetStorageItemIds();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!(ids[i] == itemId)) continue;
        storageDataHandler.RemoveItem(int(i));
        UpdateStorageItemCount();
        // One call drops one entry, and returning at once avoids using ids whose positions no
        // longer match the shortened list.
        return;
    }
}

void StorageManager::UpdateStorageItemCount() {
    if (!services::IsGameplayRunning()) return;
    services::ShowStoredCountOnButton(storageDataHandler.GetStoredCount());
}

void StorageManager::RefreshStorageTabs() { services::RefreshStorageView(); }

}  // namespace dunmere::board::storage
