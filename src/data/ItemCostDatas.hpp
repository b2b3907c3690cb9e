// ItemCostDatas is the price table of one category: what selling, buying and an order of an item of each
// tier is worth (tier n is entry n - 1; tiers beyond the table are priced like its last entry).
#pragma once

#include <vector>

#include "data/BoardIds.hpp"
#include "economy/RewardKinds.hpp"

namespace dunmere::data {

// A price or a payout of the board: an amount of one currency.
using ItemPrice = economy::CurrencyRewardData;

class ItemCostDatas {
public:
    int32_t categoryId = 0;
    std::vector<int32_t> sellingCostData, buyCostData, orderCostData;

    // 0 for an empty table or a tier below 1.
    int32_t GetSellingCost(int32_t tier) const { return ByTier(sellingCostData, tier); }
    int32_t GetBuyCost(int32_t tier) const { return ByTier(buyCostData, tier); }
    int32_t GetOrderCost(int32_t tier) const { return ByTier(orderCostData, tier); }

private:
    static int32_t ByTier(const std::vector<int32_t>& table, int32_t tier);
};

}  // namespace dunmere::data
