/*
 * Answers price questions from tables read out of content. LoadTables fills itemCostDatas,
 * InitCostDict indexes those tables by category, and the getters go through GetCostDatas to that
 * index. The index holds pointers into the vector, so it must be rebuilt whenever the vector
 * changes. A category without a table gives no selling or buying price, but simply adds nothing to
 * an order.
 */
#include "board/GridItemCostManager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

#include "data/ContentFile.hpp"
#include "data/ContentReader.hpp"
#include "board/BoardServices.hpp"

namespace dunmere::board {


bool GridItemCostManager::LoadTables(const std::string& text) {
    const auto file = data::ContentReader::Parse(text, PRICE_TABLE, "nothing on the board has a price");
    // Leaves before any field is touched, so bad text keeps the tables that were there.
    if (!file.Ok()) return false;
    const data::ContentValue j = file.Root();
    j.ReadMember("sellingCurrencyId", sellingCurrencyId);
    j.ReadMember("buyCurrencyId", buyCurrencyId);
    j.ReadMember("orderCurrencyId", orderCurrencyId);
    itemCostDatas.clear();
    for (const data::ContentValue& entry : j["itemCostDatas"].Elements()) {
        data::ItemCostDatas table;
        entry.ReadMember("categoryId", table.categoryId);
        entry.ReadMember("sellingCostData", table.sellingCostData);
        entry.ReadMember("buyCostData", table.buyCostData);
        entry.ReadMember("orderCostData", table.orderCostData);
        itemCostDatas.push_back(std::move(table));
    }
    loaded = true;
    // Clearing and refilling the vector made the index's old pointers invalid, so no lookup may
    // come before this.
    InitCostDict();
    return true;
}

void GridItemCostManager::OnManagerAwake() {
    if (!loaded)
        if (auto text = data::ReadContentFile(PRICE_TABLE, "price table")) LoadTables(*text);
    // Needed for tables set by the scene, which skip LoadTables and would otherwise never be
    // indexed.
    InitCostDict();
}

void GridItemCostManager::InitCostDict() {
    girdItemCostDatas_.clear();
    // emplace does not overwrite, so the first table listed for a category is the one used.
    for (const auto& table : itemCostDatas)
        if (!girdItemCostDatas_.emplace(table.categoryId, &table).second)
            spdlog::error("price table: category {} has two tables; the second is left out", table.categoryId);
}

const data::ItemCostDatas* GridItemCostManager::GetCostDatas(int32_t categoryId) const {
    auto it = girdItemCostDatas_.find(categoryId);
    return it == girdItemCostDatas_.end() ? nullptr : it->second;
}

std::optional<economy::CurrencyRewardData> GridItemCostManager::GetSellingCostData(ItemId itemId) const {
    const auto* table = GetCostDatas(itemId.categoryId);
    // None means the category has no table; the tier is left to the table itself.
    if (!table) return std::nullopt;
    return economy::CurrencyRewardData(sellingCurrencyId, table->GetSellingCost(itemId.tier));
}

std::optional<economy::CurrencyRewardData> GridItemCostManager::GetBuyCostData(ItemId itemId) const {
    const auto* table = GetCostDatas(itemId.categoryId);
    if (!table) return std::nullopt;
    return economy::CurrencyRewardData(buyCurrencyId, table->GetBuyCost(itemId.tier));
}

economy::CurrencyRewardData GridItemCostManager::GetOrderCost(const std::vector<ItemId>& orderItems) const {
    // The multiplier is read at each call, so the same items can pay differently later.
    return GetOrderCost(orderItems, services::OrderRewardMultiplier());
}

economy::CurrencyRewardData GridItemCostManager::GetOrderCost(const std::vector<ItemId>& orderItems, float multiplier) const {
    // Summed in 64 bits, so that a total beyond the reward's 32-bit range reaches the clamp below
    // without wrapping.
    int64_t sum = 0;
    for (const ItemId& item : orderItems)
        if (const auto* table = GetCostDatas(item.categoryId)) sum += table->GetOrderCost(item.tier);
    // The catalogue's rule multiplies in single precision: an order worth 10 at 0.7 pays 7, where the same
    // product in double precision falls just below 7. The sum and the floored product are held inside the
    // reward's range before each conversion (the top bound as a float is 2^31, itself out of range).
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min(), highest = std::numeric_limits<int32_t>::max();
    // floor rounds down for negative values too, where the cast alone would cut toward zero: 15 at
    // 1.5 is 22.5 and pays 22, while -2.5 becomes -3.
    const float product = std::floor(static_cast<float>(std::clamp<int64_t>(sum, lowest, highest)) * multiplier);
    int32_t reward = 0;
    if (product >= static_cast<float>(highest))
        reward = highest;
    else if (product <= static_cast<float>(lowest))
        reward = lowest;
    else if (!std::isnan(product))
        reward = static_cast<int32_t>(product);
    return economy::CurrencyRewardData(orderCurrencyId, reward);
}

}  // namespace dunmere::board
