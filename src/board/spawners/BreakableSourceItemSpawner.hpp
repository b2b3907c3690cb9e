// BreakableSourceItemSpawner decides a weighted breakable source's next item: a weighted draw with
// replacement, each draw using up one of the source's remaining items.
#pragma once

#include <optional>
#include <vector>

#include "data/SpawnerDatas.hpp"

namespace dunmere::board::spawners {

class BreakableSourceItemSpawner {
public:
    // Both stay owned by the source and must outlive the spawner.
    BreakableSourceItemSpawner(const data::BreakableSourceDataSO& sourceDataSO,
                               data::BreakableSourcePlayerData& playerData);

    // An id picked by weight; the record's remaining count then falls by one. None when no weight is
    // positive.
    std::optional<ItemId> DecideNextItem();
    // Whether the source has items left to give.
    bool CanSpawnItem() const { return playerData->remainingSpawnCount > 0; }
    // Copies the data's weights, in order.
    void FillItemsProbability();
    // The weights in order.
    std::vector<float> GetProbabilityList() const;

private:
    std::vector<data::SpawnItemData> itemsProbability;
    const data::BreakableSourceDataSO* sourceDataSO;
    data::BreakableSourcePlayerData* playerData;
};

}  // namespace dunmere::board::spawners
