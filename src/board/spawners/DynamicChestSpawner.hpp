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

    // An id picked by weight (the peeked one, when one is); nothing is used up. None when no weight is
    // positive.
    std::optional<ItemId> DecideNextItem();
    // The id the next DecideNextItem gives, picked now, so that the chest can check it first.
    std::optional<ItemId> PeekNextItem();
    void ForgetNextItem() { chosen_.reset(); }
    // Whether the chest has items left to give (the chest lowers its record's count).
    bool CanSpawnItem() const { return playerData->remainingItemToSpawn > 0; }
    // The weights in list order.
    std::vector<float> GetProbabilityList() const;

private:
    const std::vector<data::SpawnItemData>* spawnItemDatas;
    data::DynamicChestPlayerData* playerData;
    std::optional<ItemId> chosen_;
};

}  // namespace dunmere::board::spawners
