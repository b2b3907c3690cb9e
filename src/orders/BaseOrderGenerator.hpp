// BaseOrderGenerator is the common base of the generators that put orders on the strip. The order manager
// owns them in start order; each is built with the board screen and dropped with it, keeping nothing but
// what it saves. A generator whose unlock level is above the player's shown level does nothing all visit.
#pragma once

#include <string>
#include <vector>

#include "orders/BaseOrder.hpp"
#include "orders/OrdersPlayerData.hpp"

namespace dunmere::orders {

class OrderManager;

class BaseOrderGenerator {
public:
    virtual ~BaseOrderGenerator() = default;

    // The player level shown to the player from which the generator works.
    int unlockAt = 0;
    bool IsGeneratorLocked() const { return isGeneratorLocked_; }
    // Whether a stored level value (0-based) is below the unlock level.
    bool IsLocked(int level) const { return level + 1 < unlockAt; }

    // Start-up, in the manager's generator order: Init, then LoadOrders, before the next generator starts.
    void Init(OrderManager& manager);
    virtual void LoadOrders() = 0;
    // After every serve: orders held back because their customer had another order showing may now open.
    virtual void RetryWaitingOrders() {}

    // Why a saved order cannot be shown (no items; items the catalogue does not know or tiers outside
    // their chain; a customer the customer table does not know), naming the ids; empty when it can. With
    // no catalogue or an empty customer table that part is not checked.
    static std::string UnusableReason(const OrderPlayerData& record, const OrderManager& manager);

protected:
    // The generator's own start-up work; runs only when it is not locked.
    virtual void OnInit() = 0;
    // Moves the saved orders of the list that cannot be shown into the kept-aside orders of the save, each
    // with a log line naming where it was (`from`) and why; returns how many were moved. The caller saves.
    int KeepAsideUnusable(std::vector<OrderPlayerData>& records, const std::string& from);
    // Puts the order of this record on the strip: it takes the record's key, and its rank in the strip,
    // which a record shown for the first time is given now (and saved).
    void ShowOrder(OrderPlayerData& record, OrderPtr order);
    // Whether the customer may be given an order now: none, or one without an order showing.
    bool IsCustomerFree(CharacterId customer) const;

    OrderManager* manager_ = nullptr;

private:
    bool isGeneratorLocked_ = false;
};

}  // namespace dunmere::orders
