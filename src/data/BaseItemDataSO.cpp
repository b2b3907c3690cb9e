/*
 * Fills item assets from content JSON, writing over the values the caller already has. FromContent
 * reads the shared members and then hands the same value to the virtual ReadMembers for the kind's
 * own; FromJson wraps a document and takes the same path.
 */
#include "data/BaseItemDataSO.hpp"


namespace dunmere::data {

using Json = nlohmann::ordered_json;

void to_json(Json& j, const SpawnItemData& v) { j = Json{{"itemId", v.itemId}, {"value", v.value}}; }
void to_json(Json& j, const SourceStackData& v) {
    j = Json{{"spawnCount", v.spawnCount}, {"cooldownTime", v.cooldownTime}, {"rechargeCost", v.rechargeCost}};
}

void ReadItemId(const ContentValue& j, ItemId& id) {
    // A missing id is no error and keeps the default; a value of another type is logged.
    if (!j.Exists()) return;
    if (!j.IsObject()) {
        j.Error("expected an item id {\"categoryId\", \"tier\"}; the default is kept");
        return;
    }
    j.ReadMember("categoryId", id.categoryId);
    j.ReadMember("tier", id.tier);
}

void ReadSpawnItem(const ContentValue& j, SpawnItemData& v) {
    ReadItemId(j["itemId"], v.itemId);
    j.ReadMember("value", v.value);
}

void ReadSpawnItems(const ContentValue& j, std::vector<SpawnItemData>& list) {
    // Only an array clears the list, so a missing value keeps the entries already there, while an
    // empty array leaves none.
    if (j.IsArray()) list.clear();
    for (const ContentValue& entry : j.Elements()) {
        // A fresh entry each turn, so a member missing in one entry reads as 0 and does not carry
        // over from the one before.
        SpawnItemData spawn;
        ReadSpawnItem(entry, spawn);
        list.push_back(spawn);
    }
}

void BaseItemDataSO::FromContent(const ContentValue& j) {
    j.ReadMember("Itemtype", Itemtype);
    ReadItemId(j["itemId"], itemId);
    j.ReadMember("itemName", itemName);
    j.ReadMember("isDeletable", isDeletable);
    j.ReadMember("canSell", canSell);
    j.ReadMember("description", description);
    j.ReadMember("isMaxItem", isMaxItem);
    j.ReadMember("canSpawnExtraItem", canSpawnExtraItem);
    ReadItemId(j["extraItemId"], extraItemId);
    j.ReadMember("canBubbleGenerate", canBubbleGenerate);
    const ContentValue bubble = j["bubbleData"];
    bubble.ReadMember("canUnlockByAd", bubbleData.canUnlockByAd);
    bubble.ReadMember("canDropItem", bubbleData.canDropItem);
    ReadItemId(bubble["dropItemId"], bubbleData.dropItemId);
    // Last, because a kind's reader may use the shared members, as the automatic source does when
    // it names itemId in an error line.
    ReadMembers(j);
}

void BaseItemDataSO::FromJson(const Json& j) { FromContent(ContentReader::Over(j, "item asset").Root()); }

}  // namespace dunmere::data
