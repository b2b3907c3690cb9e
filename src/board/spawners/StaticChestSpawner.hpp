// StaticChestSpawner decides a static chest's next item: a uniform draw over the ids that still have quantity
// left, built from the chest's saved record.
#pragma once

#include <optional>
#include <vector>

#include "board/spawners/SpawnerDraws.hpp"
#include "data/SpawnerDatas.hpp"

namespace dunmere::board::spawners {

class StaticChestSpawner {
public:
    // Both stay owned by the chest and must outlive the spawner.
    StaticChestSpawner(const data::StaticChestDataSO& sourceDataSO, data::StaticChestPlayerData& playerData);

    // Any id with quantity left, each with the same chance; its quantity falls by one. None when nothing is
    // left.
    std::optional<ItemId> DecideNextItem();
    bool CanSpawnItem() const { return GetAvailableQuantity() > 0; }
    // The sum of the quantities left.
    int GetAvailableQuantity() const { return itemsToSpawn.AvailableQuantity(); }
    // Builds the quantities from the record, in its order.
    void FillSpawnItems() { itemsToSpawn.Fill(playerData->spawnedItems); }
    // The ids whose quantity is above 0, in order.
    std::vector<ItemId> GetAvailableItems() const { return itemsToSpawn.AvailableItems(); }

private:
    ChestQuantities itemsToSpawn;
    data::StaticChestPlayerData* playerData;
};

}  // namespace dunmere::board::spawners
