// GridItemCostManager holds the price tables per category and tier: what selling an item pays, what
// buying one costs, and what an order of items pays. It reads its tables from content when created.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/BoardIds.hpp"
#include "data/ItemCostDatas.hpp"
#include "economy/RewardKinds.hpp"
#include "frame/Manager.hpp"

namespace dunmere::board {

class GridItemCostManager : public frame::SerializedManager<GridItemCostManager> {
public:
    inline static const std::string PRICE_TABLE = "board/prices.json";

    // Scene data; read from PRICE_TABLE at creation unless `loaded` is set by the scene (tests).
    int32_t sellingCurrencyId = 4, buyCurrencyId = 5, orderCurrencyId = 4;
    std::vector<data::ItemCostDatas> itemCostDatas;
    bool loaded = false;

    // A new price in the selling (buying) currency; none when the category has no price table.
    std::optional<economy::CurrencyRewardData> GetSellingCostData(ItemId itemId) const;
    std::optional<economy::CurrencyRewardData> GetBuyCostData(ItemId itemId) const;
    // floor(multiplier x the sum of the items' order amounts); items without a table add 0.
    economy::CurrencyRewardData GetOrderCost(const std::vector<ItemId>& orderItems) const;
    economy::CurrencyRewardData GetOrderCost(const std::vector<ItemId>& orderItems, float multiplier) const;
    const data::ItemCostDatas* GetCostDatas(int32_t categoryId) const;

    // Reads the table text into this manager's fields; false (with a log line) when it is bad.
    bool LoadTables(const std::string& text);

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    void InitCostDict();
    std::unordered_map<int32_t, const data::ItemCostDatas*> girdItemCostDatas_;
};

}  // namespace dunmere::board
