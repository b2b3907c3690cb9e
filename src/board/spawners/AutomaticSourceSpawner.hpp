// AutomaticSourceSpawner decides an automatic source's next item: a bag drawn without replacement, refilled
// from the source's data as soon as a draw empties it.
#pragma once

#include <optional>
#include <vector>

#include "board/BoardIds.hpp"
#include "board/spawners/SpawnerDraws.hpp"

namespace dunmere::data {
class SimpleSourceDataSO;
}
namespace dunmere::board::sources {
struct ChargedSourcePlayerData;
}

namespace dunmere::board::spawners {

class AutomaticSourceSpawner {
public:
    // Both stay owned by the source and must outlive the spawner.
    AutomaticSourceSpawner(const data::SimpleSourceDataSO& sourceDataSO,
                           sources::ChargedSourcePlayerData& itemPlayerData);

    // The next item (the peeked one, when one is); an empty bag is refilled before and after the draw.
    // None when even a fresh bag is empty.
    std::optional<ItemId> DecideNextItem();
    // The item the next DecideNextItem gives, chosen now without taking it (an empty bag is refilled
    // first).
    std::optional<ItemId> PeekNextItem();
    void ForgetNextItem() { pick.Forget(); }
    // One entry per item still to come, from the record's counts, shuffled.
    void FillAvailableItems();
    // A fresh bag: the record's bag is reset from the data, then the live bag is filled from it.
    void ResetAvailableItems();

    const std::vector<ItemId>& AvailableItems() const { return availableItems; }

private:
    std::vector<ItemId> availableItems;
    BagPick pick;
    const data::SimpleSourceDataSO* sourceDataSO;
    sources::ChargedSourcePlayerData* itemPlayerData;
};

}  // namespace dunmere::board::spawners
