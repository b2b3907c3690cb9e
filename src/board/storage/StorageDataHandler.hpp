// StorageDataHandler keeps the storage's record operations: it reads and changes the stored entries and
// the bought places in the player data, against the limits of the storage asset. Every change it makes
// saves the player data at once, except RemoveItem, whose caller saves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "board/storage/StorageDataSO.hpp"
#include "board/storage/StoragePlayerData.hpp"

namespace dunmere::board {
struct BaseItemPlayerData;
}

namespace dunmere::board::storage {

class StorageDataHandler {
public:
    StorageDataSO storageDataSO;

    // The record in the player data, looked up at each use so a reloaded player data is never missed.
    StoragePlayerData& storagePlayerData() const;

    // A damaged save's bought places below 0 count as 0 (logged). Places bought beyond today's price
    // list stay the player's, and stored entries are kept whatever the count of places.
    void Init();
    // Appends the record's text (the shared serializer form) and saves.
    void AddItem(const BaseItemPlayerData& baseItemPlayerData);
    // Drops the entry at the index (nothing for an index out of range); does not save.
    void RemoveItem(int index);
    void SaveData();

    // The ItemId of each entry, in storing order; an entry that is not an item record gives an empty id.
    std::vector<ItemId> GetStorageItemIds() const;
    bool IsAnySlotEmpty() const;
    // Free places plus bought ones.
    int GetTotalSlotCount() const;
    int GetStoredCount() const;
    // One more bought place, saved.
    void AddSlotInData();
    bool TryToGetNextPurchaseSlotData(std::shared_ptr<const economy::CurrencyPurchase>& currencyRewardData) const;
    // The entry's text and true for an index below the number of entries; otherwise "" and false.
    bool TryToGetSlotData(int slotIndex, std::string& data) const;
};

}  // namespace dunmere::board::storage
