// BaseOrder is an open order on the board screen: one OrderItem per wanted copy with its ready flag, the
// order's state (which ranks its card in the strip) and what happens when it is served. The board's
// counts reach it through the servable-item registry; its card listens to its readiness. An order is
// served at most once: a second serve (a double tap, the tutorial and a finger together) pays nothing.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "board/BoardIds.hpp"
#include "engine/Event.hpp"
#include "orders/OrderData.hpp"
#include "orders/OrderTypes.hpp"

namespace dunmere::orders {

// One wanted copy of an item. Its one listener (the card's item view) hears every change of its flag.
class OrderItem {
public:
    explicit OrderItem(board::ItemId id) : itemId(id) {}

    board::ItemId itemId;
    bool isItemReady = false;

    void UpdateItemState(bool ready);
    // Replaces the listener.
    void RegisterAction(std::function<void(bool)> listener) { onItemStateChange_ = std::move(listener); }
    void DeRegisterOnItemStateChange() { onItemStateChange_ = nullptr; }

private:
    std::function<void(bool)> onItemStateChange_;
};

class BaseOrder : public std::enable_shared_from_this<BaseOrder> {
public:
    explicit BaseOrder(std::shared_ptr<const BaseOrderData> data);
    virtual ~BaseOrder() = default;
    BaseOrder(const BaseOrder&) = delete;
    BaseOrder& operator=(const BaseOrder&) = delete;

    virtual orders::OrderType OrderType() const = 0;

    orders::OrderState OrderState() const { return orderState_; }
    std::vector<OrderItem>& OrderItems() { return orderItems_; }
    const std::vector<OrderItem>& OrderItems() const { return orderItems_; }
    const BaseOrderData& OrderData() const { return *orderData_; }
    // The key of the order's saved record within its generator.
    int orderKey = 0;
    // The card's rank among cards of the same state (see OrderPlayerData); 0 ranks first.
    int stripOrder = 0;

    // The readiness check, with its side effects (see IsAllItemsReadyToServe).
    bool IsReadyToServe() { return IsAllItemsReadyToServe(); }
    // All copies ready: a ready order seen again moves to FullyComplete; one ready for the first time
    // becomes RecentlyFullyComplete, tells its listeners and brings the strip to its start. Not all ready:
    // an order that was ready tells its listeners and the strip is re-sorted.
    bool IsAllItemsReadyToServe();
    // The board holds itemCount copies of the item: the order's first itemCount copies of it are ready.
    // True when the order wants the item and at least one copy is on the board.
    bool IsItemAvailable(board::ItemId itemId, int itemCount);
    bool IsItemAvailableInOrder(board::ItemId itemId) const;
    // How many copies of the item the order wants.
    int WantedCount(board::ItemId itemId) const;
    // The distinct wanted items in first-wanted order.
    std::vector<board::ItemId> WantedItems() const;
    // 0.1 s later, every wanted item learns the board's count.
    void CheckForOrderAvailable();

    // Readiness listeners, each called with whether the order is now ready.
    engine::Event<bool>& OnOrderReady() { return onOrderReady_; }

    bool IsServed() const { return served_; }
    // Pays, takes the order off the open list, saves, publishes the serve and hands it to its generator.
    // False (and nothing done) when it was served before.
    bool OrderServe();

protected:
    // The kind's own steps after the shared serve: checks and the generator's callback.
    virtual void AfterServe() = 0;
    // The energy-chest tutorial starts when a free cell waits and the chest tops the reward stack.
    static void CheckEnergyChestTutorial();

private:
    bool UpdateItemStates(const std::vector<size_t>& group, int itemCount);
    void UpdateOrderState();
    void TellReadiness(bool ready);

    std::shared_ptr<const BaseOrderData> orderData_;
    std::vector<OrderItem> orderItems_;
    // Positions in orderItems_ grouped by item, groups in first-wanted order.
    std::vector<std::pair<board::ItemId, std::vector<size_t>>> orderItemDict_;
    engine::Event<bool> onOrderReady_;
    orders::OrderState orderState_ = orders::OrderState::None;
    bool isOrderReady_ = false;
    bool served_ = false;
};

using OrderPtr = std::shared_ptr<BaseOrder>;

// An order made by the automatic generator from items stocked on the board.
class AutoOrder : public BaseOrder {
public:
    using ServeAction = std::function<void(const BaseOrder&)>;
    AutoOrder(std::shared_ptr<const BaseOrderData> data, ServeAction onServe)
        : BaseOrder(std::move(data)), orderServeAction(std::move(onServe)) {}
    orders::OrderType OrderType() const override { return OrderType::AutoOrder; }
    ServeAction orderServeAction;

protected:
    void AfterServe() override;
};

// An order of a designer stack; all three stack generators make this kind.
class MaterialStackOrder : public BaseOrder {
public:
    using ServeAction = std::function<void(int stackId, const BaseOrder&)>;
    MaterialStackOrder(int stackId, std::shared_ptr<const BaseOrderData> data, ServeAction onServe)
        : BaseOrder(std::move(data)), stackId(stackId), orderServeAction(std::move(onServe)) {}
    orders::OrderType OrderType() const override { return OrderType::MaterialStackOrder; }
    int stackId = 0;
    ServeAction orderServeAction;

protected:
    void AfterServe() override;
};

class PoolOrder : public BaseOrder {
public:
    using ServeAction = std::function<void(const BaseOrder&)>;
    PoolOrder(std::shared_ptr<const BaseOrderData> data, ServeAction onServe)
        : BaseOrder(std::move(data)), orderServeAction(std::move(onServe)) {}
    orders::OrderType OrderType() const override { return OrderType::PoolOrder; }
    ServeAction orderServeAction;

protected:
    void AfterServe() override;
};

}  // namespace dunmere::orders
