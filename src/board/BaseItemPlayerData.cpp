/*
 * Writes a record as one flat JSON object and reads it back, with the base members first and each
 * kind's own members following through WriteMembers and ReadMembers.
 */
#include "board/BaseItemPlayerData.hpp"

#include "platform/JsonParse.hpp"

namespace dunmere::board {

using Json = nlohmann::ordered_json;

Json BaseItemPlayerData::ToJson() const {
    Json j = Json::object();
    j["itemId"] = itemId;
    j["itemtype"] = static_cast<int32_t>(itemtype);
    WriteMembers(j);
    return j;
}

void BaseItemPlayerData::FromJson(const Json& j) {
    ReadRecordMember(j, "itemId", itemId);
    ReadRecordMember(j, "itemtype", itemtype);
    ReadMembers(j);
}

bool BaseItemPlayerData::FromText(const std::string& text) {
    const std::optional<Json> j = platform::ParseJson(text);
    if (!j || !j->is_object()) return false;
    FromJson(*j);
    return true;
}

// The record made here is a plain base one, whose ReadMembers does nothing, so a kind's extra
// members in the text are skipped.
std::optional<BaseItemPlayerData> BaseItemPlayerData::ReadBase(const std::string& text) {
    BaseItemPlayerData record;
    if (!record.FromText(text)) return std::nullopt;
    return record;
}

void to_json(Json& j, const ItemSpawnData& v) { j = Json{{"itemId", v.itemId}, {"count", v.count}}; }
void from_json(const Json& j, ItemSpawnData& v) {
    ReadRecordMember(j, "itemId", v.itemId);
    ReadRecordMember(j, "count", v.count);
}

}  // namespace dunmere::board
