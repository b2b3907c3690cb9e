/*
 * Reads and edits the stored entries and the bought-place count directly in the gameplay record,
 * keeping no copy here. Entries are text, parsed only when their ids are asked for, and an entry's
 * index is its place in storing order. The place total and the next price both follow from the
 * bought-place count and the asset.
 */
#include "board/storage/StorageDataHandler.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/BaseItemPlayerData.hpp"
#include "board/BoardServices.hpp"
#include "frame/PlayerData.hpp"

namespace dunmere::board::storage {

StoragePlayerData& StorageDataHandler::storagePlayerData() const { return services::Gameplay().storagePlayerData; }

void StorageDataHandler::Init() {
    StoragePlayerData& record = storagePlayerData();
    // A negative count would eat into the free places and find no price: 4 free and -3 bought
    // would leave 1 place.
    if (record.purchasedSlot >= 0) return;
    spdlog::error("storage: the save holds {} bought places; read as 0", record.purchasedSlot);
    record.purchasedSlot = 0;
}

void StorageDataHandler::AddItem(const BaseItemPlayerData& baseItemPlayerData) {
    storagePlayerData().storageItemsData.push_back(baseItemPlayerData.ToText());
    SaveData();
}

void StorageDataHandler::RemoveItem(int index) {
    auto& entries = storagePlayerData().storageItemsData;
    if (index < 0 || size_t(index) >= entries.size()) return;
    entries.erase(entries.begin() + index);
}

void StorageDataHandler::SaveData() { services::SavePlayerData(); }

std::vector<ItemId> StorageDataHandler::GetStorageItemIds() const {
    std::vector<ItemId> ids;
    const auto& entries = storagePlayerData().storageItemsData;
    ids.reserve(entries.size());
    for (const std::string& entry : entries) {
        const auto base = BaseItemPlayerData::ReadBase(entry);
        // An unreadable entry still fills its position, so index i here is the same entry that
        // RemoveItem(i) drops.
        ids.push_back(base ? base->itemId : ItemId{});
    }
    return ids;
}

// Holding more entries than places also counts as full: 6 stored against 4 free and 1 bought gives
// false.
bool StorageDataHandler::IsAnySlotEmpty() const { return GetStoredCount() < GetTotalSlotCount(); }

int StorageDataHandler::GetTotalSlotCount() const { return storageDataSO.freeSlotCount + storagePlayerData().purchasedSlot; }

int StorageDataHandler::GetStoredCount() const { return int(storagePlayerData().storageItemsData.size()); }

void StorageDataHandler::AddSlotInData() {
    ++storagePlayerData().purchasedSlot;
    SaveData();
}

bool StorageDataHandler::TryToGetNextPurchaseSlotData(std::shared_ptr<const economy::CurrencyPurchase>& currencyRewardData) const {
    // The bought count doubles as the index of the next price: after 2 bought places, index 2
    // gives the third price.
    return storageDataSO.TryToGetPurchaseSlotCost(storagePlayerData().purchasedSlot, currencyRewardData);
}

bool StorageDataHandler::TryToGetSlotData(int slotIndex, std::string& data) const {
    const auto& entries = storagePlayerData().storageItemsData;
    if (slotIndex < 0 || size_t(slotIndex) >= entries.size()) {
        data.clear();
        return false;
    }
    data = entries[size_t(slotIndex)];
    return true;
}

}  // namespace dunmere::board::storage
