// StorageManager keeps board items off the board: items dropped on the storage button go in as their
// saved record text, the storage screen takes them back out to the first empty cell, and further places
// are bought one at a time. It tells the storage button's badge and the storage screen after every
// change.
//
// Life cycle: Start (its first frame) repairs a damaged record, then shows the count and redraws the
// screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "board/storage/StorageDataHandler.hpp"
#include "engine/Math.hpp"
#include "frame/Manager.hpp"

namespace dunmere::board {
struct BaseItemPlayerData;
}

namespace dunmere::board::storage {

class StorageManager : public frame::Manager<StorageManager> {
public:
    // Said over the storage screen when a stored item is tapped away from the board (over the town).
    inline static const std::string TAKE_OUT_ON_BOARD_TEXT = "Take out on the board!";

    StorageDataHandler storageDataHandler;

    // Stores a record, saves, and updates the badge and the screen.
    void AddItem(const BaseItemPlayerData& itemPlayerData);
    // Takes the entry at the index back into the first empty cell of the board (saved), or shows the
    // board-full feedback at the slot's height and keeps it. No entry there: nothing happens; no board:
    // the item stays stored and the player is told there that items come out onto the board.
    void RemoveItem(int slotIndex, engine::Vec3 slotPosition);
    bool IsAnySlotEmpty() const { return storageDataHandler.IsAnySlotEmpty(); }
    bool CanItemStore(ItemType itemType) const { return storageDataHandler.storageDataSO.CanItemStore(itemType); }
    // One more bought place (saved), then the screen redraws and offers the next one if there is one.
    void OnSlotPurchased();
    bool TryGetNextPurchaseSlotData(std::shared_ptr<const economy::CurrencyPurchase>& currencyRewardData) const {
        return storageDataHandler.TryToGetNextPurchaseSlotData(currencyRewardData);
    }
    // The number of stored entries of that id.
    int GetItemCount(ItemId itemId) const;
    // Drops the oldest stored entry of that id and updates the badge; the caller saves.
    void RemoveItemId(ItemId itemId);
    std::vector<ItemId> StorageItemIds() const { return storageDataHandler.GetStorageItemIds(); }
    // The number of places (not of stored items).
    int TotalItemCount() const { return storageDataHandler.GetTotalSlotCount(); }
    // The number of stored entries.
    int GetTotalItemCount() const { return storageDataHandler.GetStoredCount(); }
    // While the board runs, its storage button shows the number of stored entries.
    void UpdateStorageItemCount();
    // The storage screen redraws.
    void RefreshStorageTabs();

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::board::storage
