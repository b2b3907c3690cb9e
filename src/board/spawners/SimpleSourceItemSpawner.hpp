// SimpleSourceItemSpawner decides a tapped source's next item: a bag drawn without replacement, built
// from what the source's record says is left of the current bag, refilled from the source's data when a
// draw finds it empty. It never places items or saves; the source lowers the drawn id's count in its
// record after each draw, which keeps the saved bag equal to the live one.
#pragma once

#include <optional>
#include <vector>

#include "board/BoardIds.hpp"
#include "board/spawners/SpawnerDraws.hpp"

namespace dunmere::data {
class SimpleSourceDataSO;
}

namespace dunmere::board::sources {
struct SimpleSourcePlayerData;
}

namespace dunmere::board::spawners {

class SimpleSourceItemSpawner {
public:
    // Both stay owned by the source and must outlive the spawner.
    SimpleSourceItemSpawner(const data::SimpleSourceDataSO& sourceDataSO, sources::SimpleSourcePlayerData& playerData);

    // The next item, taken out of the bag (the peeked one, when one is). None when even a fresh bag is
    // empty (a source configured with no items): the source then gives nothing.
    std::optional<ItemId> DecideNextItem();
    // The item the next DecideNextItem gives, chosen now without taking it (an empty bag is refilled
    // first), so that the source can check it before it spends anything. None as for DecideNextItem.
    std::optional<ItemId> PeekNextItem();
    // The peeked item stays in the bag and the next draw chooses afresh.
    void ForgetNextItem() { pick.Forget(); }

    // One entry per item still to come in the bag, from the record's counts, shuffled.
    void FillAvailableItems();
    // A fresh bag: the record's bag is reset from the data, then the live bag is filled from it.
    void ResetAvailableItems();

    const std::vector<ItemId>& AvailableItems() const { return availableItems; }

private:
    std::vector<ItemId> availableItems;
    BagPick pick;
    const data::SimpleSourceDataSO* sourceDataSO;
    sources::SimpleSourcePlayerData* playerData;
};

}  // namespace dunmere::board::spawners
