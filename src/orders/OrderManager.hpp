// OrderManager keeps the open orders of the board screen: it starts the generators in their order, holds
// the open orders and the queue of free customers, answers the board's questions about wanted items and
// makes a card on the strip for every order it is given. It is scene content of the board screen, built
// anew at every visit; the open orders come back from the generators' saved records.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "board/Cell.hpp"
#include "frame/Manager.hpp"
#include "orders/BaseOrder.hpp"
#include "orders/BaseOrderGenerator.hpp"
#include "orders/CustomerDataSO.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::orders::ui {
class GameOrderViews;
}

namespace dunmere::orders {

class OrderManager : public frame::SerializedManager<OrderManager> {
public:
    // --- Scene data ---
    CustomerDataSO customerDataSO;
    std::vector<std::unique_ptr<BaseOrderGenerator>> orderGenerators;  // in start order
    // The total earned XP from which each customer takes orders; the table's order is the queue's.
    platform::OrderedMap<CharacterId, int> customerUnlockDatas;
    std::map<board::OrderItemState, std::string> orderItemStateSpriteDict;
    engine::Ref<ui::GameOrderViews> gameOrderViews;

    // --- Run time ---
    const std::vector<OrderPtr>& Orders() const { return orders; }
    const std::vector<CharacterId>& RemainingCustomers() const { return remaningCustomers; }

    void FillOrderCustomers();
    // Lists the order, puts its card at the end of the strip and syncs it with the board 0.1 s later.
    void AddOrder(OrderPtr order);
    // Takes the order off the list and saves.
    void RemoveOrder(const BaseOrder& order);
    // Every open order applies the board's count of the item; the strip is re-sorted once, however many
    // orders changed their readiness (and scrolled to its start when any became ready). True when any order
    // wants the item and the board holds one.
    bool IsItemAvailable(board::ItemId itemId, int itemCount);
    bool IsItemAvailableInOrder(board::ItemId itemId) const;
    // Any tier of the item's category is wanted.
    bool IsItemContainInOrder(board::ItemId itemId) const;
    // The first ready order (readiness checked, in list order) that wants the item.
    bool IsItemInFullyCompletedOrder(board::ItemId itemId);
    bool TryToGetOrderItemStateSprite(board::OrderItemState state, std::string& sprite) const;
    void RefreshOrderStatus();
    void CheckForOrderViewEmpty();
    void ArrangeOrders(bool scrollToFirst);

    // The first queued customer without an order showing; queued customers who have one leave the queue
    // (they come back when that order is served).
    bool TryToPickCustomer(CharacterId& customer);
    void RemoveCustomer(CharacterId customer);
    // Queued at the end unless it is a hero, already queued or still has an order showing.
    void AddCustomer(CharacterId customer);
    // Whether an open order, or a saved open order not shown yet this visit, is the customer's (never for
    // None): such a customer is given no second order until it is served.
    bool HasOrderShowing(CharacterId customer) const;
    // The strip rank for an order shown for the first time: after every rank the save holds.
    int NextStripOrder();
    // After a serve has run its generator's steps: every generator may open what waited for a customer.
    void OnOrderServed();

    template <typename T> T* GetOrderGenerator() const {
        for (const auto& generator : orderGenerators)
            if (auto* found = dynamic_cast<T*>(generator.get())) return found;
        return nullptr;
    }

    // The start-up of the visit; runs on the manager's first frame, after the board has loaded.
    void StartUp();

protected:
    void Start() override { StartUp(); }
    bool WantsUpdate() const override { return false; }

private:
    std::vector<OrderPtr> orders;
    std::vector<CharacterId> remaningCustomers;
    int lastStripOrder_ = -1;  // unknown until first asked
    // While every order hears a count, the arrangements its orders ask for wait for the one at the end.
    bool gatheringArrangements_ = false;
    bool scrollAsked_ = false;
    bool started_ = false;
};

}  // namespace dunmere::orders
