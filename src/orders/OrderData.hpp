// The definitions of orders: what a customer wants (items in display order, one entry per wanted copy)
// and what it pays. Each of the four kinds decides its own reward list; every list is handed out as a new
// list of shared, never-changed rewards, so no caller can alter what an order pays.
#pragma once

#include <memory>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/BaseReward.hpp"
#include "orders/OrderTypes.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::orders {

class BaseOrderData {
public:
    virtual ~BaseOrderData() = default;

    int orderId = 0;  // the designers' name for a definition; no rule reads it
    CharacterId characterId = CharacterId::None;
    std::vector<board::ItemId> orderItems;

    virtual economy::RewardList GetRewards() const = 0;
    // Credits every reward in list order and reports them; returns what was paid.
    economy::RewardList GiveRewards() const;
    // Every reward flies from the view at its position (a missing view: from the origin).
    void PlayAnimation(const std::vector<const engine::Transform*>& rewardViews, bool isUIAnimation) const;
};

// A whole amount of an order reward: held inside the reward's range before it becomes an integer (a price
// of a very high tier is beyond it); nothing for a value that is not a number.
int RewardQuantity(float amount);

// The price list of an order priced by the board's cost table: the table's coins and the order's XP,
// both at the order reward multiplier of the moment.
economy::RewardList CostTableRewards(const std::vector<board::ItemId>& items);

// Priced anew at every call, so the card and the payout follow the multiplier of the moment.
class AutoOrderData : public BaseOrderData {
public:
    economy::RewardList GetRewards() const override;
};

// The manual rewards, or the cost-table price when there are none.
class StackOrderData : public BaseOrderData {
public:
    economy::RewardList manualRewards;
    economy::RewardList GetRewards() const override;
};

class MaterialOrderData : public BaseOrderData {
public:
    economy::RewardList manualRewards;
    economy::RewardList GetRewards() const override { return manualRewards; }
};

// The rewards the pool generator fixed when the order was first shown.
class PoolOrderData : public BaseOrderData {
public:
    economy::RewardList manualRewards;
    economy::RewardList GetRewards() const override { return manualRewards; }
};

}  // namespace dunmere::orders
