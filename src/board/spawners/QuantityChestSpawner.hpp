// QuantityChestSpawner decides a chest's next item from the quantities in its saved record: a uniform draw
// over the ids that still have quantity left. Static and hero chests draw the same way.
#pragma once

#include <optional>
#include <vector>

#include "board/spawners/SpawnerDraws.hpp"

namespace dunmere::board::spawners {

template <typename DataSO, typename Record>
class QuantityChestSpawner {
public:
    // The record stays owned by the chest and must outlive the spawner; the data asset is not read.
    QuantityChestSpawner(const DataSO& /*sourceDataSO*/, Record& record) : playerData(&record) { FillSpawnItems(); }

    // Any id with quantity left, each with the same chance; its quantity falls by one. None when nothing is
    // left.
    std::optional<ItemId> DecideNextItem() { return itemsToSpawn.Take(); }
    // The item the next DecideNextItem gives, chosen now without taking it, so that the chest can check it
    // before it gives anything.
    std::optional<ItemId> PeekNextItem() { return itemsToSpawn.Peek(); }
    void ForgetNextItem() { itemsToSpawn.Forget(); }
    bool CanSpawnItem() const { return GetAvailableQuantity() > 0; }
    // The sum of the quantities left.
    int GetAvailableQuantity() const { return itemsToSpawn.AvailableQuantity(); }
    // Builds the quantities from the record, in its order.
    void FillSpawnItems() { itemsToSpawn.Fill(playerData->spawnedItems); }
    // The ids whose quantity is above 0, in order.
    std::vector<ItemId> GetAvailableItems() const { return itemsToSpawn.AvailableItems(); }

private:
    ChestQuantities itemsToSpawn;
    Record* playerData;
};

}  // namespace dunmere::board::spawners
