/*
 * Repairs and lowers the quantities left in a chest's record, and saves the dynamic chest's timer
 * state with its remaining count.
 */
#include "board/items/ChestPlayerDatas.hpp"

#include <spdlog/spdlog.h>

namespace dunmere::board::items {

using Json = nlohmann::ordered_json;

bool RepairSpawnedItems(std::vector<ItemSpawnData>& spawnedItems, ItemId owner) {
    bool repaired = false;
    for (auto& entry : spawnedItems) {
        // Zero is a valid count, an id that is used up; a saved -3 becomes 0 and makes the result
        // true.
        if (entry.count >= 0) continue;
        spdlog::warn("chest {}_{}: the saved count {} of {}_{} is below 0; 0 is used", owner.categoryId, owner.tier,
                     entry.count, entry.itemId.categoryId, entry.itemId.tier);
        entry.count = 0;
        repaired = true;
    }
    return repaired;
}

// There is no floor here, so a count of 0 would become -1: callers pass an id that still has some
// left. An id not in the list changes nothing.
void LowerSpawnedItem(std::vector<ItemSpawnData>& spawnedItems, ItemId spawnedId) {
    for (auto& entry : spawnedItems)
        if (entry.itemId == spawnedId) {
            --entry.count;
            return;
        }
}

void DynamicChestPlayerData::WriteMembers(Json& j) const {
    WriteTimer(j);
    j["remainingItemToSpawn"] = remainingItemToSpawn;
}

void DynamicChestPlayerData::ReadMembers(const Json& j) {
    ReadTimer(j);
    ReadRecordMember(j, "remainingItemToSpawn", remainingItemToSpawn);
}

}  // namespace dunmere::board::items
