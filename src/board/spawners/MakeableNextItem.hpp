// MakeableNextItem is the first step of every spawn of an item that gives items (sources and chests): the
// spawner's next item, chosen ahead and checked with the item factory before any energy, charge, free tap
// or draw is spent. A next item that cannot be made is logged and forgotten (it stays in the spawner's
// supply), and the caller then spends and saves nothing.
//
// A spawner takes part with PeekNextItem() (choose without taking; the next DecideNextItem gives it) and
// ForgetNextItem().
#pragma once

#include <optional>

#include "board/BoardIds.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::board {
class BaseItem;
}

namespace dunmere::board::spawners {

// Whether the item factory can make the next item of the producer; logs why not.
bool CanMakeNextItem(const std::optional<ItemId>& next, ItemId producer);

template <typename Spawner>
std::optional<ItemId> MakeableNextItem(Spawner& spawner, ItemId producer) {
    const std::optional<ItemId> next = spawner.PeekNextItem();
    if (CanMakeNextItem(next, producer)) return next;
    spawner.ForgetNextItem();
    return std::nullopt;
}

// The factory's new item of the id at the producer's place; none when it cannot be made.
BaseItem* GenerateItemAt(ItemId itemId, const engine::Transform& at);

// The spawner's next item, made at the producer's place; the draw is taken only once the item exists, so
// a failure (none returned, the choice forgotten) leaves the producer's supply whole.
template <typename Spawner>
BaseItem* TakeNextItem(Spawner& spawner, const engine::Transform& at) {
    const std::optional<ItemId> next = spawner.PeekNextItem();
    BaseItem* item = next ? GenerateItemAt(*next, at) : nullptr;
    if (!item) {
        spawner.ForgetNextItem();
        return nullptr;
    }
    spawner.DecideNextItem();
    return item;
}

}  // namespace dunmere::board::spawners
