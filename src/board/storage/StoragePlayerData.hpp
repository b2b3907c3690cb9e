// StoragePlayerData is the saved record of the storage: how many places the player has bought and the
// stored items, oldest first, each kept as the very record text its cell held (so a source keeps its
// charges and timers while it is stored).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/JsonRecord.hpp"

namespace dunmere::board::storage {

struct StoragePlayerData {
    int32_t purchasedSlot = 0;
    std::vector<std::string> storageItemsData;
    bool operator==(const StoragePlayerData&) const = default;
};
DUNMERE_RECORD(StoragePlayerData, purchasedSlot, storageItemsData)

}  // namespace dunmere::board::storage
