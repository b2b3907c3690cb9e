#include "orders/OrdersPlayerData.hpp"

#include <algorithm>
#include <set>

#include <spdlog/spdlog.h>

#include "economy/RewardResources.hpp"
#include "frame/PlayerData.hpp"

namespace dunmere::orders {

OrderPlayerData::OrderPlayerData(CharacterId customer, std::vector<board::ItemId> items, const economy::RewardList& rewards)
    : characterId(customer),
      orderItems(std::move(items)),
      rewardDatas(economy::RewardResources::ConvertBaseRewardsToPrefsRewardDatas(rewards)) {}

int NextOrderKey(const std::vector<const std::vector<OrderPlayerData>*>& lists) {
    int highest = 0;
    for (const auto* list : lists)
        for (const OrderPlayerData& record : *list) highest = std::max(highest, record.orderKey);
    return highest + 1;
}

bool AssignOrderKeys(const std::vector<std::vector<OrderPlayerData>*>& lists, const std::string& owner) {
    std::vector<const std::vector<OrderPlayerData>*> all(lists.begin(), lists.end());
    int next = NextOrderKey(all);
    std::set<int> seen;
    bool changed = false;
    for (auto* list : lists)
        for (OrderPlayerData& record : *list) {
            if (record.orderKey > 0 && seen.insert(record.orderKey).second) continue;
            if (record.orderKey > 0)
                spdlog::error("orders: two orders of {} have the key {}; the later one is given the key {}", owner,
                              record.orderKey, next);
            record.orderKey = next++;
            seen.insert(record.orderKey);
            changed = true;
        }
    return changed;
}

void ForEachOpenOrderRecord(frame::GameplayData& gameplay, const std::function<void(OrderPlayerData&)>& visit) {
    auto stacks = [&](platform::OrderedMap<int, StackOrderPlayerData>& open) {
        for (auto& [id, stack] : open)
            for (OrderPlayerData& record : stack.orderDatas) visit(record);
    };
    stacks(gameplay.ordersPlayerData.stackOrdersPlayerData.stackOrdersData);
    stacks(gameplay.ordersPlayerData.stackOrdersPlayerData.materialOrdersData);
    stacks(gameplay.heroStackOrdersPlayerData.stackOrdersData);
    for (auto& [id, pool] : gameplay.poolOrdersPlayerData)
        for (OrderPlayerData& record : pool.activeOrders) visit(record);
    for (auto& [category, records] : gameplay.ordersPlayerData.autoOrdersPlayerData.orderDatas)
        for (OrderPlayerData& record : records) visit(record);
}

}  // namespace dunmere::orders
