// AutomaticSourceSpawner decides an automatic source's next item: a bag drawn without replacement, refilled
// from the source's data as soon as a draw empties it.
#pragma once

#include <optional>
#include <vector>

#include "data/SpawnerDatas.hpp"

namespace dunmere::board::spawners {

class AutomaticSourceSpawner {
public:
    // Both stay owned by the source and must outlive the spawner.
    AutomaticSourceSpawner(const data::AutomaticSourceDataSO& sourceDataSO,
                           data::AutoSpawnItemSourcePlayerData& itemPlayerData);

    // The next item; an empty bag is refilled before and after the draw. None when even a fresh bag is empty.
    std::optional<ItemId> DecideNextItem();
    // One entry per item still to come, from the record's counts, shuffled.
    void FillAvailableItems();
    // A fresh bag: the record's bag is reset from the data, then the live bag is filled from it.
    void ResetAvailableItems();

    const std::vector<ItemId>& AvailableItems() const { return availableItems; }

private:
    std::vector<ItemId> availableItems;
    const data::AutomaticSourceDataSO* sourceDataSO;
    data::AutoSpawnItemSourcePlayerData* itemPlayerData;
};

}  // namespace dunmere::board::spawners
