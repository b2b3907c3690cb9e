/*
 * Turns the designers' content entries into chest assets and lists the ids each chest can give.
 * The three timed kinds read a timer and share one reader for their contents, while the item chest
 * reads nested groups of ids. Mistakes in the content are logged during the read and the asset is
 * kept as it was read.
 */
#include "board/items/ChestDataSOs.hpp"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "data/ContentReader.hpp"

namespace dunmere::board::items {

namespace {
std::vector<ItemId> Ids(const std::vector<data::SpawnItemData>& entries) {
    std::vector<ItemId> ids;
    ids.reserve(entries.size());
    for (const auto& entry : entries) ids.push_back(entry.itemId);
    return ids;
}

void ReadContents(const data::ContentValue& j, const data::BaseItemDataSO& asset,
                  std::vector<data::SpawnItemData>& spawnDatas) {
    // An array replaces the contents already held, even when it is empty; without one nothing is
    // cleared.
    if (j["spawnDatas"].IsArray()) spawnDatas.clear();
    for (const data::ContentValue& entry : j["spawnDatas"].Elements()) {
        data::SpawnItemData spawn;
        data::ReadSpawnItem(entry, spawn);
        spawnDatas.push_back(spawn);
    }
    if (spawnDatas.empty())
        spdlog::error("{}: chest {}_{} has no contents", j.File(), asset.itemId.categoryId, asset.itemId.tier);
}
}  // namespace

std::vector<ItemId> StaticChestDataSO::GetSpwanItemList() const { return Ids(spawnDatas); }

void StaticChestDataSO::ReadMembers(const data::ContentValue& j) {
    ReadTimer(j);
    ReadContents(j, *this, spawnDatas);
}

std::vector<ItemId> DynamicChestDataSO::GetSpwanItemList() const { return Ids(spawnDatas); }

bool DynamicChestDataSO::HasContentError() const {
    // One positive weight is enough: 0, 0, 3 passes, while 0, 0 or an empty list counts as an
    // error.
    const bool anyWeight = std::any_of(spawnDatas.begin(), spawnDatas.end(), [](const auto& e) { return e.value > 0; });
    return min > max || !anyWeight;
}

void DynamicChestDataSO::ReadMembers(const data::ContentValue& j) {
    ReadTimer(j);
    j.ReadMember("min", min);
    j.ReadMember("max", max);
    ReadContents(j, *this, spawnDatas);
    // This check needs the contents read above. Bounds come first, so a chest with both mistakes
    // logs the bounds alone, and in the else branch HasContentError can only mean that no weight
    // is positive.
    if (min > max)
        spdlog::error("{}: dynamic chest {}_{}: min {} is above max {}; the chest gives nothing", j.File(),
                      itemId.categoryId, itemId.tier, min, max);
    else if (HasContentError())
        spdlog::error("{}: dynamic chest {}_{}: no item has a weight above 0; the chest gives nothing", j.File(),
                      itemId.categoryId, itemId.tier);
}

std::vector<ItemId> HeroChestDataSO::GetSpwanItemList() const { return Ids(spawnDatas); }

void HeroChestDataSO::ReadMembers(const data::ContentValue& j) {
    j.ReadMember("characterId", characterId);
    ReadTimer(j);
    ReadContents(j, *this, spawnDatas);
}

// The search through the ids found so far drops repeats and keeps the order: groups {A, B} and {B,
// C} give A, B, C.
std::vector<ItemId> ItemChestItemDataSO::GetSpwanItemList() const {
    std::vector<ItemId> ids;
    for (const auto& group : spawnItems)
        for (const ItemId& id : group)
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

void ItemChestItemDataSO::ReadMembers(const data::ContentValue& j) {
    if (j["spawnItems"].IsArray()) spawnItems.clear();
    for (const data::ContentValue& group : j["spawnItems"].Elements()) {
        std::vector<ItemId>& ids = spawnItems.emplace_back();
        for (const data::ContentValue& entry : group.Elements()) data::ReadItemId(entry, ids.emplace_back());
        // An empty group is logged but keeps its place in spawnItems, so a chest made up of empty
        // groups does not reach the "no groups" message below.
        if (ids.empty()) group.Error("item chest " + std::to_string(itemId.categoryId) + "_" + std::to_string(itemId.tier) +
                                     ": the group is empty and is skipped");
    }
    if (spawnItems.empty())
        spdlog::error("{}: item chest {}_{} has no groups", j.File(), itemId.categoryId, itemId.tier);
}

}  // namespace dunmere::board::items
