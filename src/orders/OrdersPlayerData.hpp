// The orders' saved records inside the player data: one OrderPlayerData per open order, grouped by the
// generator that owns it (pool generators by pool id, stacks by stack id, automatic orders by category).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/PrefsRewardData.hpp"
#include "orders/OrderTypes.hpp"
#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::frame {
struct GameplayData;
}

namespace dunmere::orders {

// One open order as saved. orderKey names the record within its generator, so that the shown order finds
// its own record again when it is served even when another open order has the same customer (or none);
// 0 is "not given yet" (a record written before keys existed), and its generator hands out one on load.
// stripOrder ranks the order's card among cards of the same state, so the strip comes back as it was after
// a restart: orders first shown earlier stand first; 0 until the order is first shown.
struct OrderPlayerData {
    CharacterId characterId = CharacterId::None;
    std::vector<board::ItemId> orderItems;
    std::vector<economy::PrefsRewardData> rewardDatas;
    int orderKey = 0;
    int stripOrder = 0;

    OrderPlayerData() = default;
    OrderPlayerData(CharacterId customer, std::vector<board::ItemId> items, const economy::RewardList& rewards);
    bool operator==(const OrderPlayerData&) const = default;
};
DUNMERE_RECORD(OrderPlayerData, characterId, orderItems, rewardDatas, orderKey, stripOrder)

// A key not used by any of the lists.
int NextOrderKey(const std::vector<const std::vector<OrderPlayerData>*>& lists);
// One generator's records at load: every record without a key, and every record whose key an earlier one
// already has (its served order would take the other's record with it), gets a new key from one counter
// over all the lists; each repeated key is logged under the owner's name. True when any key changed.
bool AssignOrderKeys(const std::vector<std::vector<OrderPlayerData>*>& lists, const std::string& owner);

// Calls the function with every open order record of the saved game: the stacks' open orders, the pools'
// shown orders and the automatic orders (not the pools' backlogs, which show nobody yet).
void ForEachOpenOrderRecord(frame::GameplayData& gameplay, const std::function<void(OrderPlayerData&)>& visit);

// One open stack. waitingOrders counts the replacements it owes: definitions that were due while their
// fixed customer had another order showing, opened once that customer is free.
struct StackOrderPlayerData {
    int stackId = 0;
    int nextOrderIndex = 0;
    std::vector<OrderPlayerData> orderDatas;
    int waitingOrders = 0;
    bool operator==(const StackOrderPlayerData&) const = default;
};
DUNMERE_RECORD(StackOrderPlayerData, stackId, nextOrderIndex, orderDatas, waitingOrders)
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

// A saved order that could not be shown (no items, items or a customer the game does not know), kept out of
// its generator's lists so that it neither shows nor pays; `from` names where it was, `reason` why.
struct KeptAsideOrder {
    std::string from;
    std::string reason;
    OrderPlayerData order;
    bool operator==(const KeptAsideOrder&) const = default;
};
DUNMERE_RECORD(KeptAsideOrder, from, reason, order)

struct OrdersPlayerData {
    StackOrdersPlayerData stackOrdersPlayerData;
    AutoMaxItemOrdersPlayerData autoOrdersPlayerData;
    std::vector<KeptAsideOrder> keptAsideOrders;
    bool operator==(const OrdersPlayerData&) const = default;
};
DUNMERE_RECORD(OrdersPlayerData, stackOrdersPlayerData, autoOrdersPlayerData, keptAsideOrders)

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
