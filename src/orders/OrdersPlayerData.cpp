#include "orders/OrdersPlayerData.hpp"

#include <algorithm>

#include "economy/RewardResources.hpp"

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

bool AssignMissingOrderKeys(std::vector<OrderPlayerData>& records) {
    bool given = false;
    for (OrderPlayerData& record : records) {
        if (record.orderKey > 0) continue;
        record.orderKey = NextOrderKey({&records});
        given = true;
    }
    return given;
}

}  // namespace dunmere::orders
