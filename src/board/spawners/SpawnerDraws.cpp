/*
 * Turns saved counts into random draws in two forms: a shuffled bag with one entry per item, and a
 * table of quantities per id. Both hold a peeked choice until it is taken or forgotten, so Peek
 * and the following Take agree. The bag remembers a position, the table an id.
 */
#include "board/spawners/SpawnerDraws.hpp"

#include <algorithm>

#include "board/spawners/SpawnerRandom.hpp"
#include "frame/util/Extension.hpp"
#include "frame/util/ProbabilityCalculator.hpp"

namespace dunmere::board::spawners {

void FillBag(std::vector<ItemId>& bag, const std::vector<ItemSpawnData>& counts) {
    for (const auto& entry : counts)
        for (int32_t i = 0; i < entry.count; ++i) bag.push_back(entry.itemId);
    frame::Extension::Shuffle(bag);
}

std::optional<ItemId> TakeAtRandom(std::vector<ItemId>& bag) { return BagPick().Take(bag); }

std::optional<ItemId> BagPick::Peek(const std::vector<ItemId>& bag) {
    // This catches only an index past the end; a bag rebuilt at the same size or larger needs
    // Forget, or the old index would name another entry.
    if (index_ && *index_ >= bag.size()) index_.reset();
    if (bag.empty()) return std::nullopt;
    if (!index_) index_ = static_cast<size_t>(RandomIndex(static_cast<int>(bag.size())));
    return bag[*index_];
}

std::optional<ItemId> BagPick::Take(std::vector<ItemId>& bag) {
    const std::optional<ItemId> next = Peek(bag);
    if (next) bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(*index_));
    // From {A, B, C} with index 1, B goes and {A, C} stays; a kept index would make C the next
    // choice without a draw.
    index_.reset();
    return next;
}

std::optional<ItemId> PickByWeight(const std::vector<data::SpawnItemData>& weighted) {
    std::vector<float> weights;
    weights.reserve(weighted.size());
    for (const auto& entry : weighted) weights.push_back(static_cast<float>(entry.value));
    const auto index = frame::ProbabilityCalculator::Calculate(weights);
    if (!index || *index < 0 || static_cast<size_t>(*index) >= weighted.size()) return std::nullopt;
    return weighted[static_cast<size_t>(*index)].itemId;
}

void ChestQuantities::Fill(const std::vector<ItemSpawnData>& saved) {
    entries.clear();
    chosen_.reset();
    for (const auto& entry : saved) {
        bool merged = false;
        // Repeated ids are summed: A 2, B 1, A 3 becomes A 5, B 1.
        for (auto& [id, quantity] : entries)
            if (id == entry.itemId) {
                quantity += entry.count;
                merged = true;
            }
        if (!merged) entries.emplace_back(entry.itemId, entry.count);
    }
}

std::vector<ItemId> ChestQuantities::AvailableItems() const {
    std::vector<ItemId> ids;
    for (const auto& [id, quantity] : entries)
        if (quantity > 0) ids.push_back(id);
    return ids;
}

int ChestQuantities::AvailableQuantity() const {
    int sum = 0;
    for (const auto& [id, quantity] : entries)
        if (quantity > 0) sum += quantity;
    return sum;
}

std::optional<ItemId> ChestQuantities::Peek() {
    const auto ids = AvailableItems();
    // The held id is dropped once its quantity has run out, so a stale choice is never given.
    if (chosen_ && std::find(ids.begin(), ids.end(), *chosen_) == ids.end()) chosen_.reset();
    if (ids.empty()) return std::nullopt;
    // The chance is per id, not per unit: with A 5 and B 1 left, each comes up half the time.
    if (!chosen_) chosen_ = ids[static_cast<size_t>(RandomIndex(static_cast<int>(ids.size())))];
    return chosen_;
}

std::optional<ItemId> ChestQuantities::Take() {
    const std::optional<ItemId> next = Peek();
    chosen_.reset();
    if (!next) return std::nullopt;
    for (auto& [id, quantity] : entries)
        if (id == *next) --quantity;
    return next;
}

}  // namespace dunmere::board::spawners
