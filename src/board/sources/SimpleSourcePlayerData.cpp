/*
 * Keeps a charged source's saved counters in step with its draws and turns them to and from JSON.
 * A spawn lowers two things together, the budget it used (a charge or a free tap) and the bag
 * count of the drawn id, so a live bag rebuilt from these counts holds what was left. Writing and
 * reading share the same member names, which must change in pairs.
 */
#include "board/sources/SimpleSourcePlayerData.hpp"

#include <string>

#include "data/SpawnerDatas.hpp"

namespace dunmere::board::sources {

using Json = nlohmann::ordered_json;
using platform::DateTime;

namespace {
void WriteDate(Json& j, const char* name, DateTime value) { j[name] = value.ToIsoString(); }

// A text that is not a date keeps the field, like a missing member.
void ReadDate(const Json& j, const char* name, DateTime& field) {
    // The string check comes before get_ref, which throws on a value of another type.
    auto it = j.find(name);
    if (it == j.end() || !it->is_string()) return;
    if (auto date = DateTime::ParseIso(it->get_ref<const std::string&>())) field = *date;
}
}  // namespace

void ChargedSourcePlayerData::ResetItemSpawnDatas(const std::vector<data::SpawnItemData>& spawnItemDatas) {
    data::ResetSpawnCounts(itemSpawnDatas, spawnItemDatas);
}

void ChargedSourcePlayerData::LowerCount(ItemId spawnedId) {
    for (auto& entry : itemSpawnDatas)
        if (entry.itemId == spawnedId) {
            --entry.count;
            break;
        }
}

void ChargedSourcePlayerData::OnItemSpawn(ItemId spawnedId) {
    --itemSpawnRemain;
    LowerCount(spawnedId);
}

void SimpleSourcePlayerData::OnItemSpawn(ItemId spawnedId, bool isTapPlusActive) {
    // A free tap skips the base call, so itemSpawnRemain stays as it is while the bag still loses
    // the item: 5 charges and 2 free taps become 5 and 1. This method hides the base one and does
    // not override it, so a call through a ChargedSourcePlayerData pointer uses a charge.
    if (!isTapPlusActive) return ChargedSourcePlayerData::OnItemSpawn(spawnedId);
    --tapPlusCount;
    LowerCount(spawnedId);
}

void ChargedSourcePlayerData::WriteMembers(Json& j) const {
    j["canSpawn"] = canSpawn;
    j["stackIndex"] = stackIndex;
    j["itemSpawnRemain"] = itemSpawnRemain;
    j["isLastStackFirstCooldown"] = isLastStackFirstCooldown;
    WriteDate(j, "lastRefillItemTime", lastRefillItemTime);
    WriteDate(j, "cooldownStartTime", cooldownStartTime);
    WriteDate(j, "cooldownEndTime", cooldownEndTime);
    WriteDate(j, "dataResetEndTime", dataResetEndTime);
    j["itemSpawnDatas"] = itemSpawnDatas;
}

void ChargedSourcePlayerData::ReadMembers(const Json& j) {
    ReadRecordMember(j, "canSpawn", canSpawn);
    ReadRecordMember(j, "stackIndex", stackIndex);
    ReadRecordMember(j, "itemSpawnRemain", itemSpawnRemain);
    ReadRecordMember(j, "isLastStackFirstCooldown", isLastStackFirstCooldown);
    ReadDate(j, "lastRefillItemTime", lastRefillItemTime);
    ReadDate(j, "cooldownStartTime", cooldownStartTime);
    ReadDate(j, "cooldownEndTime", cooldownEndTime);
    ReadDate(j, "dataResetEndTime", dataResetEndTime);
    ReadRecordMember(j, "itemSpawnDatas", itemSpawnDatas);
}

void SimpleSourcePlayerData::WriteMembers(Json& j) const {
    // An ordered_json keeps insertion order, so the shared members come before tapPlusCount in the
    // text.
    ChargedSourcePlayerData::WriteMembers(j);
    j["tapPlusCount"] = tapPlusCount;
}

void SimpleSourcePlayerData::ReadMembers(const Json& j) {
    ChargedSourcePlayerData::ReadMembers(j);
    ReadRecordMember(j, "tapPlusCount", tapPlusCount);
}

}  // namespace dunmere::board::sources
