/*
 * Prices orders and pays them out. GiveRewards and PlayAnimation work on whatever list the order
 * kind's GetRewards returns. Automatic orders, and stack orders without manual rewards, go through
 * CostTableRewards, which prices the items at the moment of the call.
 */
#include "orders/OrderData.hpp"

#include <cmath>
#include <limits>

#include "board/GridItemCostManager.hpp"
#include "economy/RewardKinds.hpp"
#include "orders/OrderRewardMultiplierManager.hpp"
#include "orders/OrderServices.hpp"

namespace dunmere::orders {

economy::RewardList BaseOrderData::GiveRewards() const {
    // Asked for once and used for payment, report and result alike; a second call could price the
    // order differently.
    economy::RewardList rewards = GetRewards();
    for (const auto& reward : rewards) reward->GiveReward();
    services::OnOrderRewardsCollected(rewards);
    return rewards;
}

void BaseOrderData::PlayAnimation(const std::vector<const engine::Transform*>& rewardViews, bool isUIAnimation) const {
    const economy::RewardList rewards = GetRewards();
    for (size_t i = 0; i < rewards.size(); ++i)
        rewards[i]->PlayAnimation(i < rewardViews.size() ? rewardViews[i] : nullptr, isUIAnimation);
}

int RewardQuantity(float amount) {
    // NaN fails every comparison below and would reach the cast, which is undefined for it.
    if (std::isnan(amount)) return 0;
    // 2^31 as a float: the first value above the range (the range's top itself is not a float).
    constexpr float above = -float(std::numeric_limits<int>::min());
    // Casting a float outside the int range is undefined, so both ends are clamped first: 3e9
    // gives 2147483647, while 12.9 passes through and is cut to 12.
    if (amount >= above) return std::numeric_limits<int>::max();
    if (amount <= float(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(amount);
}

economy::RewardList CostTableRewards(const std::vector<board::ItemId>& items) {
    economy::RewardList rewards;
    if (auto* prices = board::GridItemCostManager::Instance())
        rewards.push_back(std::make_shared<economy::CurrencyRewardData>(prices->GetOrderCost(items)));
    // XP follows the coins, but without a cost manager it becomes the first entry. Callers that
    // match views by position cannot assume a fixed index.
    if (auto xp = OrderRewardMultiplierManager::OrderXpReward(items)) rewards.push_back(std::move(xp));
    return rewards;
}

economy::RewardList AutoOrderData::GetRewards() const { return CostTableRewards(orderItems); }

economy::RewardList StackOrderData::GetRewards() const {
    if (!manualRewards.empty()) return manualRewards;
    return CostTableRewards(orderItems);
}

}  // namespace dunmere::orders
