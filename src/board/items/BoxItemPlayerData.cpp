/*
 * Saves a box's cover index and the kind it reveals as two integers, and reads them back under the
 * same keys.
 */
#include "board/items/BoxItemPlayerData.hpp"

namespace dunmere::board::items {

void BoxItemPlayerData::WriteMembers(nlohmann::ordered_json& j) const {
    j["spriteIndex"] = spriteIndex;
    j["spawnItemType"] = static_cast<int32_t>(spawnItemType);
}

void BoxItemPlayerData::ReadMembers(const nlohmann::ordered_json& j) {
    ReadRecordMember(j, "spriteIndex", spriteIndex);
    ReadRecordMember(j, "spawnItemType", spawnItemType);
}

}  // namespace dunmere::board::items
