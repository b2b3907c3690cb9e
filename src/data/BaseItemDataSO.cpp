#include "data/BaseItemDataSO.hpp"

#include "board/BaseItemPlayerData.hpp"

namespace dunmere::data {

using Json = nlohmann::ordered_json;
using board::ReadRecordMember;

void from_json(const Json& j, BubbleData& v) {
    ReadRecordMember(j, "canUnlockByAd", v.canUnlockByAd);
    ReadRecordMember(j, "canDropItem", v.canDropItem);
    ReadRecordMember(j, "dropItemId", v.dropItemId);
}
void from_json(const Json& j, SpawnItemData& v) {
    ReadRecordMember(j, "itemId", v.itemId);
    ReadRecordMember(j, "value", v.value);
}
void from_json(const Json& j, SourceStackData& v) {
    ReadRecordMember(j, "spawnCount", v.spawnCount);
    ReadRecordMember(j, "cooldownTime", v.cooldownTime);
    ReadRecordMember(j, "rechargeCost", v.rechargeCost);
}
void to_json(Json& j, const SpawnItemData& v) { j = Json{{"itemId", v.itemId}, {"value", v.value}}; }
void to_json(Json& j, const SourceStackData& v) {
    j = Json{{"spawnCount", v.spawnCount}, {"cooldownTime", v.cooldownTime}, {"rechargeCost", v.rechargeCost}};
}

void BaseItemDataSO::FromJson(const Json& j) {
    ReadRecordMember(j, "Itemtype", Itemtype);
    ReadRecordMember(j, "itemId", itemId);
    ReadRecordMember(j, "itemName", itemName);
    ReadRecordMember(j, "isDeletable", isDeletable);
    ReadRecordMember(j, "canSell", canSell);
    ReadRecordMember(j, "description", description);
    ReadRecordMember(j, "isMaxItem", isMaxItem);
    ReadRecordMember(j, "canSpawnExtraItem", canSpawnExtraItem);
    ReadRecordMember(j, "extraItemId", extraItemId);
    ReadRecordMember(j, "canBubbleGenerate", canBubbleGenerate);
    ReadRecordMember(j, "bubbleData", bubbleData);
    ReadMembers(j);
}

}  // namespace dunmere::data
