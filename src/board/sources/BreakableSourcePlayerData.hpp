// The saved records of the two breakable sources: how many items the weighted kind still gives, and what
// is left of the fixed-list kind's items.
#pragma once

#include <vector>

#include "board/BaseItemPlayerData.hpp"
#include "data/BaseItemDataSO.hpp"

namespace dunmere::board::sources {

struct BreakableSourcePlayerData : BaseItemPlayerData {
    // Items still to give.
    int32_t remainingSpawnCount = 0;

    BreakableSourcePlayerData() { itemtype = ItemType::BreakableSource; }

protected:
    void WriteMembers(nlohmann::ordered_json& j) const override;
    void ReadMembers(const nlohmann::ordered_json& j) override;
};

struct BreakableFixSourcePlayerData : BaseItemPlayerData {
    // What is left to give.
    std::vector<ItemSpawnData> itemSpawnDatas;

    BreakableFixSourcePlayerData() { itemtype = ItemType::FixBreakableSource; }

    // One entry per configured entry, in order, its value as the count.
    void ResetItemSpawnDatas(const std::vector<data::SpawnItemData>& spawnItems);
    // The first entry of the id loses one; no entry changes when none matches.
    void OnItemSpawn(ItemId itemId);

protected:
    void WriteMembers(nlohmann::ordered_json& j) const override;
    void ReadMembers(const nlohmann::ordered_json& j) override;
};

}  // namespace dunmere::board::sources
