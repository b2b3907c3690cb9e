/*
 * Keeps a list of item references per id, in order of arrival, from which the copy counts and the
 * served items are taken. Lists are reached through Entry, which first drops dead references, so a
 * list's size counts live items only. Adding and removing report the new count to OrderManager.
 * Marker refreshes run either one frame later, merged per id, or at once for a list of ids.
 */
#include "orders/ServableItemHandler.hpp"

#include <algorithm>

#include "board/BaseItem.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "engine/Routine.hpp"
#include "engine/Time.hpp"
#include "orders/OrderManager.hpp"

namespace dunmere::orders {

namespace {
bool IsLive(const engine::Ref<board::BaseItem>& ref) { return ref.Get() != nullptr; }
}  // namespace

// Null means the id was never registered; an id whose items have all left gives an empty list. The
// pointer leads into servableItems, so registering a new id may invalidate it.
ServableItemHandler::Items* ServableItemHandler::Entry(board::ItemId itemId) {
    auto it = std::find_if(servableItems.begin(), servableItems.end(), [&](const auto& e) { return e.first == itemId; });
    if (it == servableItems.end()) return nullptr;
    // Items destroyed without leaving (the scene going) are forgotten rather than counted.
    std::erase_if(it->second, [](const auto& ref) { return !IsLive(ref); });
    return &it->second;
}

const ServableItemHandler::Items* ServableItemHandler::Entry(board::ItemId itemId) const {
    // Even a const lookup drops dead references, which is why the const is cast away here.
    return const_cast<ServableItemHandler*>(this)->Entry(itemId);
}

void ServableItemHandler::TellOrders(board::ItemId itemId, int quantity) {
    if (auto* manager = OrderManager::Instance()) manager->IsItemAvailable(itemId, quantity);
}

void ServableItemHandler::AddToServableItemList(board::BaseItem& baseItem) {
    const board::ItemId id = baseItem.itemId();
    Items* items = Entry(id);
    if (!items) items = &servableItems.emplace_back(id, Items{}).second;
    if (std::none_of(items->begin(), items->end(), [&](const auto& ref) { return ref.Get() == &baseItem; }))
        items->emplace_back(&baseItem);
    TellOrders(id, int(items->size()));
}

void ServableItemHandler::RemoveFromServableItemList(board::BaseItem& baseItem) {
    // The item is searched for under the id it reports now, so it must be removed while it still
    // has the id it was added under.
    const board::ItemId id = baseItem.itemId();
    Items* items = Entry(id);
    if (!items) return;
    if (auto it = std::find_if(items->begin(), items->end(), [&](const auto& ref) { return ref.Get() == &baseItem; });
        it != items->end())
        items->erase(it);
    TellOrders(id, int(items->size()));
}

int ServableItemHandler::GetItemQuantityById(board::ItemId itemId) const {
    const Items* items = Entry(itemId);
    return items ? int(items->size()) : 0;
}

void ServableItemHandler::RefreshMarkers(const Items& items) {
    // A copy: a refresh may lead an item to leave the list.
    const Items snapshot = items;
    for (const auto& ref : snapshot)
        if (auto* item = ref.Get()) item->SetOrderStateSprite();
}

void ServableItemHandler::SyncItemsWithOrders(board::ItemId itemId) {
    if (!Entry(itemId)) return;
    // Every order that wants the item asks after a change of its count: one refresh serves them all.
    const int64_t frame = engine::Time::frameCount;
    auto due = std::find_if(markersDue_.begin(), markersDue_.end(), [&](const auto& d) { return d.first == itemId; });
    // A refresh for this id is already waiting from this same frame, so a second routine would
    // only repeat it.
    if (due != markersDue_.end() && due->second == frame) return;
    if (due == markersDue_.end()) due = markersDue_.insert(markersDue_.end(), {itemId, frame});
    due->second = frame;
    // The values are passed as parameters because a coroutine copies those into its own frame;
    // captures would live in the temporary lambda, which is gone by the time the routine resumes.
    StartRoutine([](ServableItemHandler* self, board::ItemId id, int64_t asked) -> engine::Routine {
        co_await engine::NextFrame{};
        // Erased only when the entry still holds this routine's frame: if the id was asked for in
        // frame 10 and again in frame 11 before this resumes, the entry says 11 and stays for the
        // later routine.
        std::erase_if(self->markersDue_, [&](const auto& d) { return d.first == id && d.second == asked; });
        // Looked up again after the wait, since the lists may have moved or changed meanwhile.
        if (const Items* items = self->Entry(id)) RefreshMarkers(*items);
    }(this, itemId, frame));
}

// Nothing is merged here: an id listed twice is refreshed twice, within the call.
void ServableItemHandler::SyncOrderItems(const std::vector<board::ItemId>& itemIds) {
    for (const board::ItemId& id : itemIds)
        if (const Items* items = Entry(id)) RefreshMarkers(*items);
}

board::BaseItem* ServableItemHandler::OnItemServe(board::ItemId itemId) {
    // Asked for before the item is taken, but the refresh runs a frame later and so reaches the
    // copies that remain.
    SyncItemsWithOrders(itemId);
    Items* items = Entry(itemId);
    if (!items || items->empty()) return nullptr;
    // The front is the oldest copy, and it is live because Entry has just dropped the dead
    // references.
    board::BaseItem* item = items->front().Get();
    auto* selection = board::input::ItemSelectionHandler::Instance();
    if (selection && selection->SelectedItem() == item) selection->ResetFrame(true);
    // The orders are not told the new count here. A later RemoveFromServableItemList for this item
    // finds it already gone and still reports the count.
    items->erase(items->begin());
    return item;
}

}  // namespace dunmere::orders
