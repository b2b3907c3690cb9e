// BreakableFixSourceItemSpawner decides the next item of a breakable source with a fixed list: a bag drawn
// without replacement that is never refilled.
#pragma once

#include <optional>
#include <vector>

#include "board/BoardIds.hpp"
#include "board/spawners/SpawnerDraws.hpp"

namespace dunmere::data {
class BreakableSourceDataSO;
}
namespace dunmere::board::sources {
struct BreakableFixSourcePlayerData;
}

namespace dunmere::board::spawners {

class BreakableFixSourceItemSpawner {
public:
    // Both stay owned by the source and must outlive the spawner.
    BreakableFixSourceItemSpawner(const data::BreakableSourceDataSO& sourceDataSO,
                                  sources::BreakableFixSourcePlayerData& playerData);

    // The next item (the peeked one, when one is) taken out of the bag; none when the bag is empty.
    std::optional<ItemId> DecideNextItem();
    // The item the next DecideNextItem gives, chosen now without taking it; none when the bag is empty.
    std::optional<ItemId> PeekNextItem() { return pick.Peek(availableItems); }
    void ForgetNextItem() { pick.Forget(); }
    // Whether the bag holds another item; the source breaks when it does not.
    bool CanSpawnItem() const { return !availableItems.empty(); }
    // One entry per item still to come, from the record's counts, shuffled.
    void FillAvailableItems();

    const std::vector<ItemId>& AvailableItems() const { return availableItems; }

private:
    std::vector<ItemId> availableItems;
    BagPick pick;
    sources::BreakableFixSourcePlayerData* playerData;
};

}  // namespace dunmere::board::spawners
