/*
 * Runs the open orders of a visit, from start-up to the retry after a serve. StartUp queues the
 * customers, lets each generator load its orders through AddOrder, then sorts the strip. Board
 * counts enter through IsItemAvailable, which passes them to every order and holds back sorting
 * until all have heard. Customer questions look at both the listed orders and the saved records,
 * so an order not yet loaded still occupies its customer.
 */
#include "orders/OrderManager.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "frame/PlayerData.hpp"
#include "orders/OrderServices.hpp"
#include "orders/ui/GameOrderViews.hpp"
#include "orders/ui/OrderViewFactory.hpp"

namespace dunmere::orders {

void OrderManager::StartUp() {
    if (started_) return;
    started_ = true;
    // The queue is filled before any generator runs, so customers can already be picked while
    // orders load.
    FillOrderCustomers();
    for (auto& generator : orderGenerators) {
        generator->Init(*this);
        generator->LoadOrders();
    }
    ArrangeOrders(false);
    CheckForOrderViewEmpty();
}

void OrderManager::FillOrderCustomers() {
    const int total = services::TotalEarnedXP();
    // The threshold is inclusive: with 100 XP earned, a customer set at 100 is queued and one at
    // 101 is not.
    for (const auto& [customer, xp] : customerUnlockDatas)
        if (xp <= total) remaningCustomers.push_back(customer);
}

void OrderManager::AddOrder(OrderPtr order) {
    if (!order) return;
    // The order is listed before its card is made and stays open even when there is no strip or
    // factory to show it.
    orders.push_back(order);
    if (auto* strip = gameOrderViews.Get()) {
        if (auto* factory = ui::OrderViewFactory::Instance())
            if (auto* card = factory->GenerateOrderView(order->OrderType(), order)) strip->AddOrderView(*card);
    }
    order->CheckForOrderAvailable();
}

void OrderManager::RemoveOrder(const BaseOrder& order) {
    // Compares addresses only. The list may hold the last reference, so the caller's order may be
    // gone after this line.
    std::erase_if(orders, [&](const OrderPtr& o) { return o.get() == &order; });
    services::SavePlayerData();
}

bool OrderManager::IsItemAvailable(board::ItemId itemId, int itemCount) {
    bool any = false;
    // Sorting the strip for each order that wants the item would cost the square of the orders.
    const bool outermost = !std::exchange(gatheringArrangements_, true);
    // A copy: an order's listeners may change the list.
    const std::vector<OrderPtr> open = orders;
    // The call stands left of the || so that every order hears the count; the other way round, the
    // first match would silence the rest.
    for (const OrderPtr& order : open) any = order->IsItemAvailable(itemId, itemCount) || any;
    if (outermost) {
        // Cleared before ArrangeOrders, which would otherwise just note the request and return. A
        // nested call skips this block and leaves the sorting to the outermost one.
        gatheringArrangements_ = false;
        ArrangeOrders(std::exchange(scrollAsked_, false));
    }
    return any;
}

bool OrderManager::IsItemAvailableInOrder(board::ItemId itemId) const {
    return std::any_of(orders.begin(), orders.end(), [&](const OrderPtr& o) { return o->IsItemAvailableInOrder(itemId); });
}

bool OrderManager::IsItemContainInOrder(board::ItemId itemId) const {
    return std::any_of(orders.begin(), orders.end(), [&](const OrderPtr& o) {
        const auto& wanted = o->OrderData().orderItems;
        // Tiers are ignored: an order wanting tier 3 of a category also answers yes for tier 1 of
        // it.
        return std::any_of(wanted.begin(), wanted.end(), [&](board::ItemId w) { return w.categoryId == itemId.categoryId; });
    });
}

bool OrderManager::IsItemInFullyCompletedOrder(board::ItemId itemId) {
    const std::vector<OrderPtr> open = orders;
    for (const OrderPtr& order : open)
        if (order->IsAllItemsReadyToServe() && order->IsItemAvailableInOrder(itemId)) return true;
    return false;
}

// On false, sprite keeps whatever the caller had in it.
bool OrderManager::TryToGetOrderItemStateSprite(board::OrderItemState state, std::string& sprite) const {
    auto it = orderItemStateSpriteDict.find(state);
    if (it == orderItemStateSpriteDict.end()) return false;
    sprite = it->second;
    return true;
}

void OrderManager::RefreshOrderStatus() {
    for (const OrderPtr& order : orders) order->CheckForOrderAvailable();
}

void OrderManager::CheckForOrderViewEmpty() {
    auto* strip = gameOrderViews.Get();
    if (strip && strip->IsOrderViewEmpty()) strip->ShowEmptyView();
}

void OrderManager::ArrangeOrders(bool scrollToFirst) {
    if (gatheringArrangements_) {
        // One request to scroll is enough: false, true, false still ends in a scroll.
        scrollAsked_ = scrollAsked_ || scrollToFirst;
        return;
    }
    if (auto* strip = gameOrderViews.Get()) strip->ArrangeOrders(scrollToFirst);
}

// Takes customers off the front until one is free. With A, B, C queued and A's order showing, A
// and B leave the queue, B is returned and C stays. With nobody free, the result is false and
// customer is None.
bool OrderManager::TryToPickCustomer(CharacterId& customer) {
    customer = CharacterId::None;
    while (!remaningCustomers.empty()) {
        const CharacterId first = remaningCustomers.front();
        remaningCustomers.erase(remaningCustomers.begin());
        if (HasOrderShowing(first)) continue;
        customer = first;
        return true;
    }
    return false;
}

void OrderManager::RemoveCustomer(CharacterId customer) {
    if (auto it = std::find(remaningCustomers.begin(), remaningCustomers.end(), customer); it != remaningCustomers.end())
        remaningCustomers.erase(it);
}

void OrderManager::AddCustomer(CharacterId customer) {
    // HasOrderShowing also reads the save, so a served customer can return only once the order has
    // left the list and its record no longer counts as open.
    if (customer == CharacterId::None || services::IsHeroCharacter(customer) || HasOrderShowing(customer)) return;
    if (std::find(remaningCustomers.begin(), remaningCustomers.end(), customer) != remaningCustomers.end()) return;
    remaningCustomers.push_back(customer);
}

bool OrderManager::HasOrderShowing(CharacterId customer) const {
    // Orders without a customer carry None too; they must not block one another.
    if (customer == CharacterId::None) return false;
    if (std::any_of(orders.begin(), orders.end(), [&](const OrderPtr& o) { return o->OrderData().characterId == customer; }))
        return true;
    // Saved orders a later generator shows this visit hold their customers from the start.
    bool saved = false;
    ForEachOpenOrderRecord(services::Gameplay(), [&](const OrderPlayerData& record) { saved = saved || record.characterId == customer; });
    return saved;
}

int OrderManager::NextStripOrder() {
    // The save is scanned on the first call only; after that the counter just rises. With saved
    // ranks 4 and 7, the first call gives 8 and the next 9.
    if (lastStripOrder_ < 0) {
        // Starting at 0 makes the first rank of an empty save 1, above the values ShowOrder takes
        // as unranked.
        lastStripOrder_ = 0;
        ForEachOpenOrderRecord(services::Gameplay(), [&](const OrderPlayerData& record) {
            lastStripOrder_ = std::max(lastStripOrder_, record.stripOrder);
        });
        for (const OrderPtr& order : orders) lastStripOrder_ = std::max(lastStripOrder_, order->stripOrder);
    }
    // A damaged save may hold the highest rank there is: later cards then share it, in the order shown.
    if (lastStripOrder_ < std::numeric_limits<int>::max()) ++lastStripOrder_;
    return lastStripOrder_;
}

void OrderManager::OnOrderServed() {
    // Start order matters here: once an earlier generator opens an order for a customer,
    // HasOrderShowing reports that customer as taken to the later ones.
    for (auto& generator : orderGenerators)
        if (!generator->IsGeneratorLocked()) generator->RetryWaitingOrders();
}

}  // namespace dunmere::orders
