// BreakableFixSourceItemSpawner decides the next item of a breakable source with a fixed list: a bag drawn
// without replacement that is never refilled.
#pragma once

#include <optional>
#include <vector>

#include "data/SpawnerDatas.hpp"

namespace dunmere::board::spawners {

class BreakableFixSourceItemSpawner {
public:
    // Both stay owned by the source and must outlive the spawner.
    BreakableFixSourceItemSpawner(const data::BreakableSourceDataSO& sourceDataSO,
                                  data::BreakableFixSourcePlayerData& playerData);

    // The next item taken out of the bag; none when the bag is empty.
    std::optional<ItemId> DecideNextItem();
    // Whether the bag holds another item; the source breaks when it does not.
    bool CanSpawnItem() const { return !availableItems.empty(); }
    // One entry per item still to come, from the record's counts, shuffled.
    void FillAvailableItems();

    const std::vector<ItemId>& AvailableItems() const { return availableItems; }

private:
    std::vector<ItemId> availableItems;
    data::BreakableFixSourcePlayerData* playerData;
};

}  // namespace dunmere::board::spawners
