// ServableItemHandler is the registry of the servable items on the board, grouped by item: it tells the
// open orders the new number of copies whenever one arrives or leaves, refreshes the order markers of the
// cells when orders change, and hands over the board items that an order takes when it is served. It is
// scene content of the board screen and is built before the board loads its items.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "board/BoardIds.hpp"
#include "engine/Object.hpp"
#include "frame/Manager.hpp"

namespace dunmere::board {
class BaseItem;
}

namespace dunmere::orders {

class ServableItemHandler : public frame::SerializedManager<ServableItemHandler> {
public:
    // Appends the item under its id (listed once) and tells the orders the new count.
    void AddToServableItemList(board::BaseItem& baseItem);
    // Takes the item off its id's list when listed; the orders hear the count either way once the id is known.
    void RemoveFromServableItemList(board::BaseItem& baseItem);
    // Registered copies of the id; 0 for an id never registered.
    int GetItemQuantityById(board::ItemId itemId) const;
    // One frame later, every item of the id refreshes its cell's order marker (once, however often the id
    // was asked for in this frame).
    void SyncItemsWithOrders(board::ItemId itemId);
    // At once, every registered item of every listed id refreshes its marker.
    void SyncOrderItems(const std::vector<board::ItemId>& itemIds);
    // Takes the oldest registered item of the id off the registry (clearing the selection when it was
    // selected) and returns it; none when the registry holds no item of that id.
    board::BaseItem* OnItemServe(board::ItemId itemId);

protected:
    bool WantsUpdate() const override { return false; }

private:
    using Items = std::vector<engine::Ref<board::BaseItem>>;
    Items* Entry(board::ItemId itemId);
    const Items* Entry(board::ItemId itemId) const;
    void TellOrders(board::ItemId itemId, int quantity);
    static void RefreshMarkers(const Items& items);

    // Made on the first registration of an id and never removed; items that died unlisted are skipped.
    std::vector<std::pair<board::ItemId, Items>> servableItems;
    // Ids whose markers refresh in the frame after the one given (a refresh stopped with the handler's
    // routines leaves a past frame behind, which a later ask replaces).
    std::vector<std::pair<board::ItemId, int64_t>> markersDue_;
};

}  // namespace dunmere::orders
