/*
 * Fills a breakable source's own fields from its JSON entry and lists the ids it can give, one for
 * each spawnItems entry, so an id entered twice is listed twice.
 */
#include "data/BreakableSourceDataSO.hpp"

namespace dunmere::data {

std::vector<ItemId> BreakableSourceDataSO::GetSpwanItemList() const {
    std::vector<ItemId> ids;
    ids.reserve(spawnItems.size());
    for (const auto& entry : spawnItems) ids.push_back(entry.itemId);
    return ids;
}

void BreakableSourceDataSO::ReadMembers(const ContentValue& j) {
    j.ReadMember("isFixBreakable", isFixBreakable);
    j.ReadMember("spawnCount", spawnCount);
    j.ReadMember("canDropItem", canDropItem);
    ReadItemId(j["dropItemId"], dropItemId);
    ReadSpawnItems(j["spawnItems"], spawnItems);
}

}  // namespace dunmere::data
