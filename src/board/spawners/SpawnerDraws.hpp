// The draws the spawners share: bags built from saved counts, taking a random entry, weighted picks and chest
// quantities.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "board/BaseItemPlayerData.hpp"
#include "data/BaseItemDataSO.hpp"

namespace dunmere::board::spawners {

// Appends each entry's id count times (nothing for a count of 0 or less), then shuffles the bag.
void FillBag(std::vector<ItemId>& bag, const std::vector<ItemSpawnData>& counts);
// Takes the entry at a random index out of the bag; none when the bag is empty.
std::optional<ItemId> TakeAtRandom(std::vector<ItemId>& bag);

// The entry of a bag chosen ahead of its draw, so that a spawn can check the item before anything is
// spent: the draw then takes that very entry. Choosing changes nothing in the bag; forget the choice
// whenever the bag is rebuilt.
class BagPick {
public:
    // The chosen entry, chosen at random when none is; none for an empty bag.
    std::optional<ItemId> Peek(const std::vector<ItemId>& bag);
    // The chosen entry (chosen first when none is), taken out of the bag.
    std::optional<ItemId> Take(std::vector<ItemId>& bag);
    void Forget() { index_.reset(); }

private:
    std::optional<size_t> index_;
};
// The id of an entry picked by weight; none when no entry has a positive weight.
std::optional<ItemId> PickByWeight(const std::vector<data::SpawnItemData>& weighted);

// Quantities left per id, in the order the ids were first added; an id added again adds to its entry.
class ChestQuantities {
public:
    void Fill(const std::vector<ItemSpawnData>& saved);
    // The ids whose quantity is above 0, in order.
    std::vector<ItemId> AvailableItems() const;
    int AvailableQuantity() const;
    // A uniform pick among the ids with quantity left (the peeked one, when one is), whose quantity then
    // falls by one; none when empty.
    std::optional<ItemId> Take();
    // The id the next Take gives, chosen now without lowering anything; none when empty.
    std::optional<ItemId> Peek();
    void Forget() { chosen_.reset(); }

private:
    std::vector<std::pair<ItemId, int>> entries;
    std::optional<ItemId> chosen_;
};

}  // namespace dunmere::board::spawners
