// The saved records of the chest kinds, each one flat JSON object in its cell: the timed chests' timer
// state with what is left to give, and the item chest's count of groups given.
#pragma once

#include <string>
#include <vector>

#include "board/BaseItemPlayerData.hpp"
#include "board/items/ChestTimer.hpp"
#include "data/SpawnerDatas.hpp"

namespace dunmere::board::items {

// The quantities left of a static or hero chest, each below 0 read as 0 with a log line (the owner names
// the chest); true when any was.
bool RepairSpawnedItems(std::vector<ItemSpawnData>& spawnedItems, ItemId owner);
// Lowers the count of the first entry of the id by one.
void LowerSpawnedItem(std::vector<ItemSpawnData>& spawnedItems, ItemId spawnedId);

// A static or hero chest: the quantity left of each content id.
template <ItemType Type, typename Contents>
struct QuantityChestPlayerData : BaseItemPlayerData, ChestTimerRecord, Contents {
    QuantityChestPlayerData() { this->itemtype = Type; }
    void OnItemSpawn(ItemId spawnedId) { LowerSpawnedItem(this->spawnedItems, spawnedId); }

protected:
    void WriteMembers(nlohmann::ordered_json& j) const override {
        WriteTimer(j);
        j["spawnedItems"] = this->spawnedItems;
    }
    void ReadMembers(const nlohmann::ordered_json& j) override {
        ReadTimer(j);
        ReadRecordMember(j, "spawnedItems", this->spawnedItems);
    }
};
using StaticChestPlayerData = QuantityChestPlayerData<ItemType::StaticChestItem, data::StaticChestPlayerData>;
using HeroChestPlayerData = QuantityChestPlayerData<ItemType::HeroChestItem, data::HeroChestPlayerData>;

struct DynamicChestPlayerData : BaseItemPlayerData, ChestTimerRecord, data::DynamicChestPlayerData {
    DynamicChestPlayerData() { itemtype = ItemType::DynamicChestItem; }
    void OnItemSpawn() { --remainingItemToSpawn; }

protected:
    void WriteMembers(nlohmann::ordered_json& j) const override;
    void ReadMembers(const nlohmann::ordered_json& j) override;
};

struct ItemChestPlayerData : BaseItemPlayerData {
    ItemChestPlayerData() { itemtype = ItemType::ItemChestItem; }
    // Groups given so far.
    int32_t spawnCount = 0;

protected:
    void WriteMembers(nlohmann::ordered_json& j) const override { j["spawnCount"] = spawnCount; }
    void ReadMembers(const nlohmann::ordered_json& j) override { ReadRecordMember(j, "spawnCount", spawnCount); }
};

}  // namespace dunmere::board::items
