// PoolOrderGenerator feeds the strip from weighted pools of order definitions while the player's total
// earned XP lies in its window. It keeps the shown orders and a hidden backlog that grows by one order
// every pick interval, also over the time the game was closed, up to a limit; shown orders are refilled
// from the backlog when the board screen loads and when an order is served. A shown order's reward is
// fixed when it is first shown: a material chest, or coins while another shown order holds a chest.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/BaseReward.hpp"
#include "engine/Routine.hpp"
#include "orders/BaseOrder.hpp"
#include "orders/BaseOrderGenerator.hpp"
#include "orders/OrdersPlayerData.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::orders {

struct PoolCategoryMultiplier {
    int categoryId = 0;
    float multiplier = 1;
};
DUNMERE_RECORD(PoolCategoryMultiplier, categoryId, multiplier)

// A pool's definition as designers write it; its own rewards are never used.
struct PoolOrderDefinition {
    int orderId = 0;
    CharacterId characterId = CharacterId::None;
    std::vector<board::ItemId> orderItems;
};
DUNMERE_RECORD(PoolOrderDefinition, orderId, characterId, orderItems)

struct MaterialChestWeight {
    board::ItemId itemId;
    int weight = 0;
};
DUNMERE_RECORD(MaterialChestWeight, itemId, weight)

struct PoolOrdersDataSO {
    int maxDisplayedOrders = 3;
    int maxStackedOrders = 5;
    int addOrderWhenZero = 2;
    int pickNewOrderInterval = 30;  // minutes
    int poolDistributionCapacity = 10;
    std::vector<MaterialChestWeight> materialChestDatas;
    std::vector<PoolCategoryMultiplier> poolCategoryMultipliers;
    platform::OrderedMap<int, float> poolDistribution;  // percentages
    platform::OrderedMap<int, std::vector<PoolOrderDefinition>> poolOrders;
    // The chest given when the player holds no more coins than the next town tasks need, or when the
    // weights leave nothing to draw.
    board::ItemId defaultMaterialChest{110, 2};

    float GetMultiplier(int categoryId) const;
};
DUNMERE_RECORD(PoolOrdersDataSO, maxDisplayedOrders, maxStackedOrders, addOrderWhenZero, pickNewOrderInterval,
               poolDistributionCapacity, materialChestDatas, poolCategoryMultipliers, poolDistribution, poolOrders,
               defaultMaterialChest)

class PoolOrderGenerator : public BaseOrderGenerator {
public:
    int poolId = 0;
    int startXpPoints = 0;
    int endXpPoints = 0;
    PoolOrdersDataSO poolOrdersDataSO;

    bool IsActive() const;
    void LoadOrders() override;
    void RetryWaitingOrders() override;
    // The saved record this visit works on; none before the XP window was first reached.
    const PoolOrdersPlayerData* Record() const;

    // The shuffled pattern of pool ids drawn from the shares (see the pool generator's header).
    std::vector<int> GeneratePoolDistributionPattern() const;
    // The reward of an order of these items about to be shown.
    economy::RewardPtr CalculateOrderRewardData(const std::vector<board::ItemId>& items) const;
    // The coins of an order of these items: 2^(tier-1) per item times its category's multiplier, rounded
    // half to even and held inside the reward's range.
    int CoinReward(const std::vector<board::ItemId>& items) const;

protected:
    void OnInit() override;

private:
    // The record lives in the player data and is looked up at every use: the map it is in may grow.
    PoolOrdersPlayerData& Data();
    void CreateRecord();
    void StartPicking();
    void CatchUpMissedOrders();
    engine::Routine TimerRoutine();
    bool AddOrderToStack();
    bool TryPickOrderFromPool(int pool, OrderPlayerData& record);
    std::vector<int> NewDefinitionPattern(int pool) const;
    void CheckAndAddOrdersToStack();
    void CheckAndMoveOrdersFromStackToActive();
    void AddOrderToView(size_t activeIndex);
    void OnOrderServed(const BaseOrder& order);
    board::ItemId PickMaterialChest() const;
    int NextKey();
    void SaveRecord();

    bool hasRecord_ = false;
    bool heldBack_ = false;  // a backlog order waits for its customer's other order to be served
};

}  // namespace dunmere::orders
