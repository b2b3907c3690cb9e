/*
 * Saves and loads what the two breakable source records add to the base record, and counts down
 * the fixed list. Each key must stay the same in its write and read method.
 */
#include "board/sources/BreakableSourcePlayerData.hpp"

#include "data/SpawnerDatas.hpp"

namespace dunmere::board::sources {

using Json = nlohmann::ordered_json;

void BreakableSourcePlayerData::WriteMembers(Json& j) const { j["remainingSpawnCount"] = remainingSpawnCount; }

void BreakableSourcePlayerData::ReadMembers(const Json& j) {
    ReadRecordMember(j, "remainingSpawnCount", remainingSpawnCount);
}

void BreakableFixSourcePlayerData::ResetItemSpawnDatas(const std::vector<data::SpawnItemData>& spawnItems) {
    data::ResetSpawnCounts(itemSpawnDatas, spawnItems);
}

void BreakableFixSourcePlayerData::OnItemSpawn(ItemId spawnedId) {
    for (auto& entry : itemSpawnDatas)
        if (entry.itemId == spawnedId) {
            // The entry stays listed even at zero, and a second entry of the same id is untouched:
            // counts 2 and 3 become 1 and 3.
            --entry.count;
            return;
        }
}

void BreakableFixSourcePlayerData::WriteMembers(Json& j) const { j["itemSpawnDatas"] = itemSpawnDatas; }

void BreakableFixSourcePlayerData::ReadMembers(const Json& j) { ReadRecordMember(j, "itemSpawnDatas", itemSpawnDatas); }

}  // namespace dunmere::board::sources
