/*
 * Builds saved order records, gives them keys and walks the records of open orders. NextOrderKey
 * picks a key for one new record and changes nothing, while AssignOrderKeys repairs lists in place
 * and leaves each record in them with a distinct key above 0. Both treat the lists they receive as
 * one key space, so lists that must not share keys have to be passed together.
 */
#include "orders/OrdersPlayerData.hpp"

#include <algorithm>
#include <limits>
#include <set>

#include <spdlog/spdlog.h>

#include "economy/RewardResources.hpp"
#include "frame/PlayerData.hpp"

namespace dunmere::orders {

// orderKey and stripOrder stay 0 here, so a new record still has to be given its key.
OrderPlayerData::OrderPlayerData(CharacterId customer, std::vector<board::ItemId> items, const economy::RewardList& rewards)
    : characterId(customer),
      orderItems(std::move(items)),
      rewardDatas(economy::RewardResources::ConvertBaseRewardsToPrefsRewardDatas(rewards)) {}

int NextOrderKey(const std::vector<const std::vector<OrderPlayerData>*>& lists) {
    std::set<int> used;
    for (const auto* list : lists)
        for (const OrderPlayerData& record : *list) used.insert(record.orderKey);
    // The set is sorted, so its last element is the highest key. Keys 2 and 5 lead to 6; no keys,
    // or only negative ones, lead to 1.
    const int highest = used.empty() ? 0 : std::max(*used.rbegin(), 0);
    // Adding 1 to the greatest int would overflow. If 1, 2 and that greatest key are held, the
    // search below gives 3.
    if (highest < std::numeric_limits<int>::max()) return highest + 1;
    // A damaged save may hold the highest key there is: the first free one is taken instead.
    int key = 1;
    while (used.count(key)) ++key;
    return key;
}

bool AssignOrderKeys(const std::vector<std::vector<OrderPlayerData>*>& lists, const std::string& owner) {
    // One pass: new keys climb from the highest one held (as NextOrderKey gives them), so a long saved
    // list costs no more than reading it.
    std::set<int> used;
    // All held keys are gathered before any is handed out, so a new key cannot match one that a
    // later record still holds.
    for (const auto* list : lists)
        for (const OrderPlayerData& record : *list)
            if (record.orderKey > 0) used.insert(record.orderKey);
    int candidate = used.empty() || *used.rbegin() == std::numeric_limits<int>::max() ? 1 : *used.rbegin() + 1;
    auto nextFree = [&] {
        while (used.count(candidate)) candidate = candidate == std::numeric_limits<int>::max() ? 1 : candidate + 1;
        used.insert(candidate);
        return candidate;
    };
    std::set<int> seen;
    bool changed = false;
    for (auto* list : lists)
        for (OrderPlayerData& record : *list) {
            // The first holder keeps its key: keys 3, 0, 3 become 3, 4, 5. Only the repeated 3 is
            // logged; a record without a key gets one silently.
            if (record.orderKey > 0 && seen.insert(record.orderKey).second) continue;
            const int next = nextFree();
            if (record.orderKey > 0)
                spdlog::error("orders: two orders of {} have the key {}; the later one is given the key {}", owner,
                              record.orderKey, next);
            record.orderKey = next;
            seen.insert(next);
            changed = true;
        }
    return changed;
}

// The visitor gets the saved records themselves and may edit them in place, but it must not add or
// remove records in the list being walked, as that would invalidate the loop.
void ForEachOpenOrderRecord(frame::GameplayData& gameplay, const std::function<void(OrderPlayerData&)>& visit) {
    auto stacks = [&](platform::OrderedMap<int, StackOrderPlayerData>& open) {
        for (auto& [id, stack] : open)
            for (OrderPlayerData& record : stack.orderDatas) visit(record);
    };
    stacks(gameplay.ordersPlayerData.stackOrdersPlayerData.stackOrdersData);
    stacks(gameplay.ordersPlayerData.stackOrdersPlayerData.materialOrdersData);
    // Hero stacks are saved outside ordersPlayerData but use the same record type, so the same
    // lambda walks them.
    stacks(gameplay.heroStackOrdersPlayerData.stackOrdersData);
    for (auto& [id, pool] : gameplay.poolOrdersPlayerData)
        for (OrderPlayerData& record : pool.activeOrders) visit(record);
    for (auto& [category, records] : gameplay.ordersPlayerData.autoOrdersPlayerData.orderDatas)
        for (OrderPlayerData& record : records) visit(record);
}

}  // namespace dunmere::orders
