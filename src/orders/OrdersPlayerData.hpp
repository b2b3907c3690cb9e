// The orders' saved records inside the player data: one OrderPlayerData per open order, grouped by the
// generator that owns it (pool generators by pool id, stacks by stack id, automatic orders by category).
#pragma once

#include <vector>

#include "board/BoardIds.hpp"
#include "economy/PrefsRewardData.hpp"
#include "orders/OrderTypes.hpp"
#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::orders {

// One open order as saved. orderKey names the record within its generator, so that the shown order finds
// its own record again when it is served even when another open order has the same customer (or none);
// 0 is "not given yet" (a record written before keys existed), and its generator hands out one on load.
struct OrderPlayerData {
    CharacterId characterId = CharacterId::None;
    std::vector<board::ItemId> orderItems;
    std::vector<economy::PrefsRewardData> rewardDatas;
    int orderKey = 0;

    OrderPlayerData() = default;
    OrderPlayerData(CharacterId customer, std::vector<board::ItemId> items, const economy::RewardList& rewards);
    bool operator==(const OrderPlayerData&) const = default;
};
DUNMERE_RECORD(OrderPlayerData, characterId, orderItems, rewardDatas, orderKey)

// Gives every record of the list without a key a key not used in it; true when any was given.
bool AssignMissingOrderKeys(std::vector<OrderPlayerData>& records);
// A key not used by any of the lists.
int NextOrderKey(const std::vector<const std::vector<OrderPlayerData>*>& lists);

struct StackOrderPlayerData {
    int stackId = 0;
    int nextOrderIndex = 0;
    std::vector<OrderPlayerData> orderDatas;
    bool operator==(const StackOrderPlayerData&) const = default;
};
DUNMERE_RECORD(StackOrderPlayerData, stackId, nextOrderIndex, orderDatas)
using HeroStackOrderPlayerData = StackOrderPlayerData;

struct StackOrdersPlayerData {
    platform::OrderedMap<int, StackOrderPlayerData> stackOrdersData;
    platform::OrderedMap<int, StackOrderPlayerData> materialOrdersData;
    std::vector<int> completedStackIds;
    std::vector<int> materialCompletedStackIds;
    bool operator==(const StackOrdersPlayerData&) const = default;
};
DUNMERE_RECORD(StackOrdersPlayerData, stackOrdersData, materialOrdersData, completedStackIds, materialCompletedStackIds)

struct HeroStackOrdersPlayerData {
    platform::OrderedMap<int, HeroStackOrderPlayerData> stackOrdersData;
    std::vector<int> completedStackIds;
    bool operator==(const HeroStackOrdersPlayerData&) const = default;
};
DUNMERE_RECORD(HeroStackOrdersPlayerData, stackOrdersData, completedStackIds)

// Automatic orders by item category (at most one open order per category; a list may stay empty).
struct AutoMaxItemOrdersPlayerData {
    platform::OrderedMap<int, std::vector<OrderPlayerData>> orderDatas;
    bool operator==(const AutoMaxItemOrdersPlayerData&) const = default;
};
DUNMERE_RECORD(AutoMaxItemOrdersPlayerData, orderDatas)

struct OrdersPlayerData {
    StackOrdersPlayerData stackOrdersPlayerData;
    AutoMaxItemOrdersPlayerData autoOrdersPlayerData;
    bool operator==(const OrdersPlayerData&) const = default;
};
DUNMERE_RECORD(OrdersPlayerData, stackOrdersPlayerData, autoOrdersPlayerData)

// One pool generator's record: its shown orders, its hidden backlog and the shuffled patterns it draws from.
struct PoolOrdersPlayerData {
    platform::DateTime lastPickedTime;
    std::vector<int> poolDistributionPattern;
    platform::OrderedMap<int, std::vector<int>> poolOrderPattern;
    std::vector<OrderPlayerData> activeOrders;
    std::vector<OrderPlayerData> stackedOrders;
    bool operator==(const PoolOrdersPlayerData&) const = default;
};
DUNMERE_RECORD(PoolOrdersPlayerData, lastPickedTime, poolDistributionPattern, poolOrderPattern, activeOrders,
               stackedOrders)

}  // namespace dunmere::orders
