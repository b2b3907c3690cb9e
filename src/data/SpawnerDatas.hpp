// The designer data and saved records that the spawners of chests read: plain structs, owned by the items
// that will hold them.
#pragma once

#include <vector>

#include "board/BaseItemPlayerData.hpp"
#include "data/BaseItemDataSO.hpp"

namespace dunmere::data {

using board::ItemSpawnData;

// The saved bag becomes one entry per configured entry, in order, its value as the count.
inline void ResetSpawnCounts(std::vector<ItemSpawnData>& saved,
                             const std::vector<SpawnItemData>& configured) {
    saved.clear();
    for (const auto& entry : configured) saved.push_back({entry.itemId, entry.value});
}

// A dynamic chest's items: id and weight, in designer order.
struct DynamicChestDataSO {
    std::vector<SpawnItemData> spawnDatas;
};

// How many more items a dynamic chest gives.
struct DynamicChestPlayerData {
    int32_t remainingItemToSpawn = 0;
};

// A static chest's contents: id and quantity, each id once.
struct StaticChestDataSO {
    std::vector<SpawnItemData> spawnDatas;
};

// What is left in a static chest.
struct StaticChestPlayerData {
    std::vector<ItemSpawnData> spawnedItems;
};

// A hero chest's contents: id and quantity, each id once.
struct HeroChestDataSO {
    std::vector<SpawnItemData> spawnDatas;
};

// What is left in a hero chest.
struct HeroChestPlayerData {
    std::vector<ItemSpawnData> spawnedItems;
};

// The items a material chest still gives, front first.
struct MaterialChestPlayerData {
    std::vector<ItemId> remaningToSpawn;
};

}  // namespace dunmere::data
