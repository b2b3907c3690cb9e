// BreakableSourceItemSpawner decides a weighted breakable source's next item: a weighted draw with
// replacement, each draw using up one of the source's remaining items.
#pragma once

#include <optional>
#include <vector>

#include "board/BoardIds.hpp"
#include "data/BaseItemDataSO.hpp"

namespace dunmere::data {
class BreakableSourceDataSO;
}
namespace dunmere::board::sources {
struct BreakableSourcePlayerData;
}

namespace dunmere::board::spawners {

class BreakableSourceItemSpawner {
public:
    // Both stay owned by the source and must outlive the spawner.
    BreakableSourceItemSpawner(const data::BreakableSourceDataSO& sourceDataSO,
                               sources::BreakableSourcePlayerData& playerData);

    // An id picked by weight (the peeked one, when one is); the record's remaining count then falls by
    // one. None when no weight is positive.
    std::optional<ItemId> DecideNextItem();
    // The id the next DecideNextItem gives, picked now without using anything up.
    std::optional<ItemId> PeekNextItem();
    void ForgetNextItem() { peeked.reset(); }
    // Whether the source has items left to give.
    bool CanSpawnItem() const;
    // Copies the data's weights, in order.
    void FillItemsProbability();
    // The weights in order.
    std::vector<float> GetProbabilityList() const;

private:
    std::vector<data::SpawnItemData> itemsProbability;
    std::optional<ItemId> peeked;
    const data::BreakableSourceDataSO* sourceDataSO;
    sources::BreakableSourcePlayerData* playerData;
};

}  // namespace dunmere::board::spawners
