// DynamicChestSpawner decides a dynamic chest's next item: a weighted draw with replacement over the chest's
// configured items.
#pragma once

#include <optional>
#include <vector>

#include "data/SpawnerDatas.hpp"

namespace dunmere::board::spawners {

class DynamicChestSpawner {
public:
    // Both stay owned by the chest and must outlive the spawner.
    DynamicChestSpawner(const data::DynamicChestDataSO& sourceDataSO,
                        data::DynamicChestPlayerData& playerData);

    // An id picked by weight; nothing is used up. None when no weight is positive.
    std::optional<ItemId> DecideNextItem() const;
    // Whether the chest has items left to give (the chest lowers its record's count).
    bool CanSpawnItem() const { return playerData->remainingItemToSpawn > 0; }
    // The weights in list order.
    std::vector<float> GetProbabilityList() const;

private:
    const std::vector<data::SpawnItemData>* spawnItemDatas;
    data::DynamicChestPlayerData* playerData;
};

}  // namespace dunmere::board::spawners
