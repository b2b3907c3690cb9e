#include "board/items/ServableItemPlayerData.hpp"

namespace dunmere::board::items {

void ServableItemPlayerData::WriteMembers(nlohmann::ordered_json& j) const { j["spawnedTime"] = spawnedTime.ToIsoString(); }

void ServableItemPlayerData::ReadMembers(const nlohmann::ordered_json& j) {
    std::string text;
    ReadRecordMember(j, "spawnedTime", text);
    // A date that does not parse keeps the fresh record's zero date, like a missing one.
    if (auto parsed = platform::DateTime::ParseIso(text)) spawnedTime = *parsed;
}

}  // namespace dunmere::board::items
