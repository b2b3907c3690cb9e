/*
 * Tracks which wanted copies the board can supply and carries out the serve. Counts enter through
 * IsItemAvailable, which updates the per-copy flags, then the order's readiness, then its state;
 * listeners and the strip are told along the way. OrderServe runs the shared steps in a fixed
 * order and leaves the last one, the generator's callback, to AfterServe in each kind of order.
 * Orders must be owned by a shared_ptr, since both the delayed sync and the serve rely on it.
 */
#include "orders/BaseOrder.hpp"

#include <algorithm>

#include "board/input/ItemSelectionHandler.hpp"
#include "frame/DataManager.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "orders/OrderManager.hpp"
#include "orders/OrderServices.hpp"
#include "orders/ServableItemHandler.hpp"
#include "orders/TaskEngine.hpp"
#include "orders/generators/AutoMaxItemOrderGenerator.hpp"

namespace dunmere::orders {

namespace {
constexpr double SYNC_DELAY_SECONDS = 0.1;
constexpr board::ItemId ENERGY_CHEST{107, 1};

void ArrangeStrip(bool scrollToFirst) {
    if (auto* manager = OrderManager::Instance()) manager->ArrangeOrders(scrollToFirst);
}
}  // namespace

void OrderItem::UpdateItemState(bool ready) {
    isItemReady = ready;
    if (onItemStateChange_) onItemStateChange_(ready);
}

BaseOrder::BaseOrder(std::shared_ptr<const BaseOrderData> data) : orderData_(std::move(data)) {
    orderItems_.reserve(orderData_->orderItems.size());
    for (const board::ItemId& id : orderData_->orderItems) {
        orderItems_.emplace_back(id);
        // Wanted items A, B, A give the groups A: {0, 2} and B: {1}. The linear search keeps the
        // groups in first-wanted order.
        auto group = std::find_if(orderItemDict_.begin(), orderItemDict_.end(), [&](const auto& g) { return g.first == id; });
        if (group == orderItemDict_.end()) group = orderItemDict_.insert(orderItemDict_.end(), {id, {}});
        group->second.push_back(orderItems_.size() - 1);
    }
}

void BaseOrder::TellReadiness(bool ready) { onOrderReady_.Invoke(ready); }

bool BaseOrder::IsAllItemsReadyToServe() {
    const bool all = std::all_of(orderItems_.begin(), orderItems_.end(), [](const OrderItem& i) { return i.isItemReady; });
    if (!all) {
        if (isOrderReady_) {
            isOrderReady_ = false;
            TellReadiness(false);
            ArrangeStrip(false);
        }
        return false;
    }
    if (isOrderReady_) {
        orderState_ = OrderState::FullyComplete;
        return true;
    }
    orderState_ = OrderState::RecentlyFullyComplete;
    // Set before anyone is told, so a listener or the strip asking for readiness again takes the
    // branch above instead of announcing it a second time.
    isOrderReady_ = true;
    TellReadiness(true);
    ArrangeStrip(true);
    return true;
}

bool BaseOrder::UpdateItemStates(const std::vector<size_t>& group, int itemCount) {
    bool changed = false;
    for (size_t i = 0; i < group.size(); ++i) {
        // With three copies wanted and two on the board, the first two are ready and the third is
        // not; a count of 0 clears them all. Copies whose flag stays the same are skipped, so
        // their listener is not called.
        const bool wanted = int(i) < itemCount;
        OrderItem& item = orderItems_[group[i]];
        if (item.isItemReady == wanted) continue;
        item.UpdateItemState(wanted);
        changed = true;
    }
    return changed;
}

bool BaseOrder::IsItemAvailable(board::ItemId itemId, int itemCount) {
    auto group = std::find_if(orderItemDict_.begin(), orderItemDict_.end(), [&](const auto& g) { return g.first == itemId; });
    if (group == orderItemDict_.end()) return false;
    // An unchanged set of flags ends here, without touching the strip, the registry or the
    // listeners.
    if (UpdateItemStates(group->second, itemCount)) {
        IsAllItemsReadyToServe();
        if (auto* registry = ServableItemHandler::Instance()) registry->SyncItemsWithOrders(itemId);
        UpdateOrderState();
    }
    return itemCount > 0;
}

void BaseOrder::UpdateOrderState() {
    const bool all = std::all_of(orderItems_.begin(), orderItems_.end(), [](const OrderItem& i) { return i.isItemReady; });
    const bool any = std::any_of(orderItems_.begin(), orderItems_.end(), [](const OrderItem& i) { return i.isItemReady; });
    const orders::OrderState next = all ? OrderState::RecentlyFullyComplete
                                        : (any ? OrderState::RecentlyPartiallyComplete : OrderState::Incomplete);
    if (next == orderState_) return;
    orderState_ = next;
    // A step from Incomplete to partly complete also reports false, so listeners can hear false
    // several times in a row.
    TellReadiness(next == OrderState::RecentlyFullyComplete);
}

bool BaseOrder::IsItemAvailableInOrder(board::ItemId itemId) const { return WantedCount(itemId) > 0; }

int BaseOrder::WantedCount(board::ItemId itemId) const {
    auto group = std::find_if(orderItemDict_.begin(), orderItemDict_.end(), [&](const auto& g) { return g.first == itemId; });
    return group == orderItemDict_.end() ? 0 : int(group->second.size());
}

std::vector<board::ItemId> BaseOrder::WantedItems() const {
    std::vector<board::ItemId> ids;
    for (const auto& group : orderItemDict_) ids.push_back(group.first);
    return ids;
}

void BaseOrder::CheckForOrderAvailable() {
    auto* runner = frame::CoroutineRunner::Instance();
    // A weak pointer lets the order go away during the delay; the callback then does nothing, as
    // it does for an order served in the meantime.
    std::weak_ptr<BaseOrder> self = weak_from_this();
    auto sync = [self] {
        auto order = self.lock();
        if (!order || order->served_) return;
        auto* registry = ServableItemHandler::Instance();
        // Without a registry the count is 0, which marks every copy as not ready.
        for (const board::ItemId& id : order->WantedItems())
            order->IsItemAvailable(id, registry ? registry->GetItemQuantityById(id) : 0);
    };
    if (!runner) return sync();
    runner->Wait(SYNC_DELAY_SECONDS, std::move(sync));
}

bool BaseOrder::OrderServe() {
    if (served_) return false;
    // Raised before anything is paid, so a serve triggered from within one of the steps below
    // returns false too.
    served_ = true;
    // Kept alive through the serve: the manager drops its hold on the order half-way.
    const OrderPtr keep = shared_from_this();
    orderData_->GiveRewards();
    auto* manager = OrderManager::Instance();
    auto* autoOrders = manager ? manager->GetOrderGenerator<AutoMaxItemOrderGenerator>() : nullptr;
    for (OrderItem& item : orderItems_) {
        // Runs once per copy, so an item wanted twice is removed twice.
        if (autoOrders) autoOrders->RemoveQuantity(item.itemId);
        item.DeRegisterOnItemStateChange();
    }
    if (auto* selection = board::input::ItemSelectionHandler::Instance()) selection->ResetFrame(true);
    if (manager) manager->RemoveOrder(*this);
    if (auto* tasks = TaskEngine::Instance())
        tasks->InvokeAction(TaskId::ServeOrder, OrderServeTaskTriggerData(orderData_->orderItems));
    services::CheckForTaskPerform();
    AfterServe();
    // Comes last, when the order is off the list and the generator's callback has run.
    if (manager) manager->OnOrderServed();
    return true;
}

void BaseOrder::CheckEnergyChestTutorial() {
    const auto& stack = *services::Gameplay().rewardStackData;
    // The empty test must stand before back(), which is undefined on an empty stack.
    if (!services::HasEmptyCell() || stack.empty() || !(stack.back() == ENERGY_CHEST)) return;
    services::StartEnergyChestTutorial();
}

void AutoOrder::AfterServe() {
    if (orderServeAction) orderServeAction(*this);
}

void MaterialStackOrder::AfterServe() {
    CheckEnergyChestTutorial();
    // The callback is moved out before the call, so it runs at most once and the order no longer
    // holds it while it runs.
    auto action = std::exchange(orderServeAction, nullptr);
    if (action) action(stackId, *this);
}

void PoolOrder::AfterServe() {
    CheckEnergyChestTutorial();
    // Taken out first, as in MaterialStackOrder; AutoOrder keeps its callback instead.
    auto action = std::exchange(orderServeAction, nullptr);
    if (action) action(*this);
}

}  // namespace dunmere::orders
