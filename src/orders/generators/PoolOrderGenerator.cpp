/*
 * Feeds a pool of designer-made orders to the board through two saved lists: stackedOrders wait
 * and activeOrders are shown. AddOrderToStack draws a sub-pool from a shuffled distribution
 * pattern and a definition from that sub-pool's own pattern; CheckAndMoveOrdersFromStackToActive
 * then shows waiting orders while there is room. OnInit must come first, since it sets hasRecord_,
 * repairs the saved lists and starts the timed picking. Rewards are worked out when an order is
 * first shown and then saved with it. Past the end XP, shown orders stay but are not replaced.
 */
#include "orders/generators/PoolOrderGenerator.hpp"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "economy/RewardKinds.hpp"
#include "economy/RewardResources.hpp"
#include "frame/PlayerData.hpp"
#include "frame/util/Constants.hpp"
#include "frame/util/Extension.hpp"
#include "frame/util/GameRandom.hpp"
#include "orders/OrderManager.hpp"
#include "orders/OrderRewardMultiplierManager.hpp"
#include "orders/OrderServices.hpp"

namespace dunmere::orders {

namespace {
constexpr double RETRY_SECONDS = 60;
}  // namespace

// The first row of a category counts; a category without a row gets 1, which leaves its coins
// unchanged.
float PoolOrdersDataSO::GetMultiplier(int categoryId) const {
    for (const auto& row : poolCategoryMultipliers)
        if (row.categoryId == categoryId) return row.multiplier;
    return 1;
}

bool PoolOrderGenerator::IsActive() const {
    const int xp = services::TotalEarnedXP();
    // The start is included and the end is not: with 100 and 200, the pool is active from 100 to
    // 199.
    return xp >= startXpPoints && xp < endXpPoints;
}

void PoolOrderGenerator::OnInit() {
    // Before the start XP no record is made and hasRecord_ stays false, which keeps LoadOrders and
    // RetryWaitingOrders idle.
    if (services::TotalEarnedXP() < startXpPoints) return;
    auto& saved = services::Gameplay().poolOrdersPlayerData;
    hasRecord_ = true;
    if (saved.find(poolId) == saved.end()) {
        CreateRecord();
    } else {
        PoolOrdersPlayerData& playerData = Data();
        const std::string name = "pool " + std::to_string(poolId);
        // Both lists go in together because an order keeps its key when it moves from waiting to
        // shown.
        const bool keysChanged = AssignOrderKeys({&playerData.activeOrders, &playerData.stackedOrders}, name);
        const int keptAside = KeepAsideUnusable(playerData.activeOrders, name + " (shown)") +
                              KeepAsideUnusable(playerData.stackedOrders, name + " (waiting)");
        // Each order kept aside leaves its place to a new one.
        if (IsActive())
            for (int i = 0; i < keptAside; ++i) AddOrderToStack();
        if (keysChanged || keptAside > 0) SaveRecord();
    }
    StartPicking();
}

void PoolOrderGenerator::StartPicking() {
    if (!IsActive()) return;
    // An interval of 0 or less turns timed picking off. It also protects the division in
    // CatchUpMissedOrders.
    if (poolOrdersDataSO.pickNewOrderInterval <= 0) return;
    CatchUpMissedOrders();
    if (manager_) manager_->StartRoutine(TimerRoutine());
}

// The index operator creates an empty record when there is none, so code that must not do that
// uses Record().
PoolOrdersPlayerData& PoolOrderGenerator::Data() { return services::Gameplay().poolOrdersPlayerData[poolId]; }

const PoolOrdersPlayerData* PoolOrderGenerator::Record() const {
    if (!hasRecord_) return nullptr;
    const auto& saved = services::Gameplay().poolOrdersPlayerData;
    auto it = saved.find(poolId);
    return it == saved.end() ? nullptr : &it->second;
}

void PoolOrderGenerator::CreateRecord() {
    PoolOrdersPlayerData& playerData = Data();
    // Set to now, so that the catch-up that follows in StartPicking finds no time to make up for.
    playerData.lastPickedTime = services::Now();
    playerData.poolDistributionPattern = GeneratePoolDistributionPattern();
    for (const auto& [pool, definitions] : poolOrdersDataSO.poolOrders) playerData.poolOrderPattern[pool] = NewDefinitionPattern(pool);
    // The first orders go to the stack and not straight to the board; LoadOrders moves them over.
    // AddOrderToStack still applies the stack limit.
    for (int i = 0; i < poolOrdersDataSO.maxDisplayedOrders; ++i) AddOrderToStack();
    SaveRecord();
}

void PoolOrderGenerator::CatchUpMissedOrders() {
    PoolOrdersPlayerData& playerData = Data();
    const float elapsed = float((services::Now() - playerData.lastPickedTime).TotalMinutes());
    // Whole intervals count: 130 minutes at an interval of 60 give 2 orders.
    int count = int(std::floor(elapsed / float(poolOrdersDataSO.pickNewOrderInterval)));
    // Limited to the room left, so with 4 of 5 places taken one order is added. A clock set back
    // gives a negative count, and the loop then does nothing.
    count = std::min(count, poolOrdersDataSO.maxStackedOrders - int(playerData.stackedOrders.size()));
    for (int i = 0; i < count; ++i) AddOrderToStack();
    // The time starts over from now, so the 10 minutes left over in the example above are dropped.
    playerData.lastPickedTime = services::Now();
    SaveRecord();
}

engine::Routine PoolOrderGenerator::TimerRoutine() {
    while (true) {
        PoolOrdersPlayerData& playerData = Data();
        const float elapsed = float((services::Now() - playerData.lastPickedTime).TotalMinutes());
        const float remaining = float(poolOrdersDataSO.pickNewOrderInterval) - elapsed;
        if (remaining <= 0) {
            // While the stack is full lastPickedTime is left alone, so the pick stays due and
            // happens at the first check after a place opens.
            if (int(playerData.stackedOrders.size()) < poolOrdersDataSO.maxStackedOrders) {
                AddOrderToStack();
                playerData.lastPickedTime = services::Now();
                SaveRecord();
            }
            co_await engine::WaitSeconds{RETRY_SECONDS};
            continue;
        }
        // The remaining minutes become seconds, capped at RETRY_SECONDS: 0.5 minutes wait 30
        // seconds, 45 minutes wait 60. The short waits let the loop compare with the clock again
        // and again instead of trusting one long sleep.
        co_await engine::WaitSeconds{std::min(double(remaining) * 60, RETRY_SECONDS)};
    }
}

void PoolOrderGenerator::LoadOrders() {
    // IsActive is not asked yet, so orders already shown come back even when the pool has passed
    // its end XP.
    if (IsGeneratorLocked() || !hasRecord_ || !manager_) return;
    // By position: showing a record may save, but never adds or removes shown records.
    for (size_t i = 0; i < Data().activeOrders.size(); ++i) {
        // Takes the saved customer out of the free ones before any new order can pick it.
        manager_->RemoveCustomer(Data().activeOrders[i].characterId);
        AddOrderToView(i);
    }
    if (!IsActive()) return;
    CheckAndMoveOrdersFromStackToActive();
}

int PoolOrderGenerator::NextKey() {
    // Waiting orders count as well, or a new key could match one that is shown later.
    const PoolOrdersPlayerData& playerData = Data();
    return NextOrderKey({&playerData.activeOrders, &playerData.stackedOrders});
}

// Returns false when the stack is full, the distribution is empty or the drawn pool has no
// definitions. In the last case the pattern entry is used up all the same.
bool PoolOrderGenerator::AddOrderToStack() {
    PoolOrdersPlayerData& playerData = Data();
    if (int(playerData.stackedOrders.size()) >= poolOrdersDataSO.maxStackedOrders) return false;
    // A used-up pattern is replaced by a newly shuffled one. If that is empty too, the table
    // yields no pool, and front() below must not be reached.
    if (playerData.poolDistributionPattern.empty()) {
        playerData.poolDistributionPattern = GeneratePoolDistributionPattern();
        SaveRecord();
        if (playerData.poolDistributionPattern.empty()) return false;
    }
    const int pool = playerData.poolDistributionPattern.front();
    playerData.poolDistributionPattern.erase(playerData.poolDistributionPattern.begin());
    OrderPlayerData record;
    if (!TryPickOrderFromPool(pool, record)) return false;
    // The key is taken before the record joins the stack, while NextKey still sees just the
    // existing orders.
    record.orderKey = NextKey();
    playerData.stackedOrders.push_back(std::move(record));
    return true;
}

// Each definition index appears once in shuffled order, so a pool goes through all its definitions
// before one repeats. An unknown pool gives an empty pattern.
std::vector<int> PoolOrderGenerator::NewDefinitionPattern(int pool) const {
    std::vector<int> pattern;
    if (auto it = poolOrdersDataSO.poolOrders.find(pool); it != poolOrdersDataSO.poolOrders.end())
        for (int i = 0; i < int(it->second.size()); ++i) pattern.push_back(i);
    frame::Extension::Shuffle(pattern);
    return pattern;
}

bool PoolOrderGenerator::TryPickOrderFromPool(int pool, OrderPlayerData& record) {
    PoolOrdersPlayerData& playerData = Data();
    auto definitions = poolOrdersDataSO.poolOrders.find(pool);
    if (definitions == poolOrdersDataSO.poolOrders.end() || definitions->second.empty()) return false;
    auto& pattern = playerData.poolOrderPattern[pool];
    // A pattern saved before the pool shrank may name definitions that are gone: they are skipped.
    std::erase_if(pattern, [&](int index) { return index < 0 || index >= int(definitions->second.size()); });
    // The pool has at least one definition at this point, so a new pattern cannot be empty and
    // front() is valid.
    if (pattern.empty()) pattern = NewDefinitionPattern(pool);
    const int index = pattern.front();
    pattern.erase(pattern.begin());
    const PoolOrderDefinition& definition = definitions->second[size_t(index)];
    record.characterId = definition.characterId;
    record.orderItems = definition.orderItems;
    // Empty rewards tell AddOrderToView that they still have to be worked out.
    record.rewardDatas.clear();
    return true;
}

// Turns the percentages into a shuffled list of pool numbers. With capacity 10 and shares of 55,
// 25 and 20, rounding down gives 5, 2 and 2; the missing place goes to the largest share, which
// makes 6, 2 and 2.
std::vector<int> PoolOrderGenerator::GeneratePoolDistributionPattern() const {
    const int capacity = poolOrdersDataSO.poolDistributionCapacity;
    std::vector<std::pair<int, int>> counts;  // pool, count, in the table's order
    int sum = 0;
    for (const auto& [pool, percentage] : poolOrdersDataSO.poolDistribution) {
        const int count = int(std::floor(percentage * float(capacity) / 100.f));
        counts.emplace_back(pool, count);
        sum += count;
    }
    if (sum < capacity) {
        std::vector<std::pair<int, float>> byShare(poolOrdersDataSO.poolDistribution.begin(), poolOrdersDataSO.poolDistribution.end());
        // The stable sort keeps pools with equal shares in the table's order, so the extra places
        // do not depend on the sort.
        std::stable_sort(byShare.begin(), byShare.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        int shortfall = capacity - sum;
        // A pool gets at most one extra place. That is enough for shares that add up to 100,
        // because rounding down loses less than one place per pool.
        for (const auto& [pool, share] : byShare) {
            if (shortfall <= 0) break;
            for (auto& entry : counts)
                if (entry.first == pool) {
                    ++entry.second;
                    break;
                }
            --shortfall;
        }
    }
    std::vector<int> pattern;
    for (const auto& [pool, count] : counts)
        for (int i = 0; i < count; ++i) pattern.push_back(pool);
    frame::Extension::Shuffle(pattern);
    return pattern;
}

void PoolOrderGenerator::CheckAndAddOrdersToStack() {
    PoolOrdersPlayerData& playerData = Data();
    // Acts only when nothing is shown and nothing waits, so the player is not left without orders
    // until the next timed pick.
    if (!playerData.activeOrders.empty() || !playerData.stackedOrders.empty()) return;
    for (int i = 0; i < poolOrdersDataSO.addOrderWhenZero; ++i) AddOrderToStack();
    SaveRecord();
}

// Fills the free places on the board with the earliest waiting orders whose customers are free.
void PoolOrderGenerator::CheckAndMoveOrdersFromStackToActive() {
    PoolOrdersPlayerData& playerData = Data();
    CheckAndAddOrdersToStack();
    heldBack_ = false;
    while (int(playerData.activeOrders.size()) < poolOrdersDataSO.maxDisplayedOrders) {
        // A definition's own customer who has another order showing waits for that order's serve.
        auto next = std::find_if(playerData.stackedOrders.begin(), playerData.stackedOrders.end(),
                                 [&](const OrderPlayerData& r) { return IsCustomerFree(r.characterId); });
        // True once a waiting order has been passed over. If the first is blocked and the second
        // is free, next is not the beginning; if all are blocked, next is the end. With an empty
        // stack both iterators are equal and it stays false.
        heldBack_ = heldBack_ || next != playerData.stackedOrders.begin();
        if (next == playerData.stackedOrders.end()) break;
        // Moved out before the erase, which destroys the element and makes next invalid.
        OrderPlayerData record = std::move(*next);
        playerData.stackedOrders.erase(next);
        playerData.activeOrders.push_back(std::move(record));
        // The record has to be in activeOrders already, since AddOrderToView finds it by its
        // position.
        AddOrderToView(playerData.activeOrders.size() - 1);
        SaveRecord();
    }
}

void PoolOrderGenerator::RetryWaitingOrders() {
    // Worth a pass only when the last one left an order behind because of its customer; otherwise
    // nothing would change.
    if (heldBack_ && hasRecord_ && IsActive()) CheckAndMoveOrdersFromStackToActive();
}

void PoolOrderGenerator::AddOrderToView(size_t index) {
    OrderPlayerData& record = Data().activeOrders[index];
    // Rewards are worked out once and saved, so the order offers the same ones after a reload,
    // even if the player's coins have changed meanwhile.
    if (record.rewardDatas.empty()) {
        // This record is already among the active ones but has no rewards yet, so the chest check
        // inside does not count it.
        economy::RewardList rewards{CalculateOrderRewardData(record.orderItems)};
        if (auto xp = OrderRewardMultiplierManager::OrderXpReward(record.orderItems)) rewards.push_back(std::move(xp));
        record.rewardDatas = economy::RewardResources::ConvertBaseRewardsToPrefsRewardDatas(rewards);
        if (record.characterId == CharacterId::None) manager_->TryToPickCustomer(record.characterId);
        SaveRecord();
    } else if (record.characterId == CharacterId::None) {
        manager_->TryToPickCustomer(record.characterId);
        SaveRecord();
    }
    auto definition = std::make_shared<PoolOrderData>();
    definition->characterId = record.characterId;
    definition->orderItems = record.orderItems;
    definition->manualRewards = economy::RewardResources::ConvertPrefsRewardDatasToBaseRewards(record.rewardDatas);
    // The callback leads back here on a serve, so the generator must outlive the orders it shows.
    ShowOrder(record, std::make_shared<PoolOrder>(std::move(definition), [this](const BaseOrder& served) { OnOrderServed(served); }));
}

economy::RewardPtr PoolOrderGenerator::CalculateOrderRewardData(const std::vector<board::ItemId>& items) const {
    static const PoolOrdersPlayerData none;
    const PoolOrdersPlayerData& playerData = Record() ? *Record() : none;
    // At most one shown order should pay a material chest: while one does, the next orders pay
    // coins.
    const bool chestShown = std::any_of(playerData.activeOrders.begin(), playerData.activeOrders.end(), [](const OrderPlayerData& r) {
        return std::any_of(r.rewardDatas.begin(), r.rewardDatas.end(), [](const economy::PrefsRewardData& reward) {
            return reward.rewardType == economy::RewardType::Item && services::IsMaterialChest(reward.rewardId);
        });
    });
    if (chestShown) return std::make_shared<economy::CurrencyRewardData>(frame::CurrencyConstants::COIN_ID, CoinReward(items));
    // A player with more coins than the next three tasks need gets a weighted pick, others the
    // default chest. Equal amounts count as not enough.
    const board::ItemId chest = services::NextFewTasksCoinsRequired(3) < services::Coins() ? PickMaterialChest()
                                                                                          : poolOrdersDataSO.defaultMaterialChest;
    return std::make_shared<economy::ItemRewardData>(chest, 1);
}

int PoolOrderGenerator::CoinReward(const std::vector<board::ItemId>& items) const {
    float total = 0;
    for (const board::ItemId& item : items)
        total += std::ldexp(1.f, item.tier - 1) * poolOrdersDataSO.GetMultiplier(item.categoryId);
    // Here 7.5 becomes 8, while 6.5 would become 6.
    return RewardQuantity(std::nearbyint(total));  // the default rounding mode sends halves to the even neighbour
}

board::ItemId PoolOrderGenerator::PickMaterialChest() const {
    int total = 0;
    for (const auto& row : poolOrdersDataSO.materialChestDatas) total += std::max(row.weight, 0);
    // No row with a positive weight leaves nothing to draw from, so the default chest is used.
    if (total <= 0) return poolOrdersDataSO.defaultMaterialChest;
    const int r = frame::GameRandom::Index(total);
    int running = 0;
    for (const auto& row : poolOrdersDataSO.materialChestDatas) {
        running += std::max(row.weight, 0);
        // With weights 2, 0 and 3 the running sums are 2, 2 and 5: a draw of 1 picks the first row
        // and a draw of 3 the third. The strict comparison means a row of weight 0 is not picked.
        if (running > r) return row.itemId;
    }
    return poolOrdersDataSO.defaultMaterialChest;
}

void PoolOrderGenerator::OnOrderServed(const BaseOrder& order) {
    PoolOrdersPlayerData& playerData = Data();
    auto record = std::find_if(playerData.activeOrders.begin(), playerData.activeOrders.end(),
                               [&](const OrderPlayerData& r) { return r.orderKey == order.orderKey; });
    if (record == playerData.activeOrders.end()) {
        spdlog::error("orders: pool {} has no record of the served order {}; nothing else changes", poolId, order.orderKey);
        return;
    }
    // Copied before the erase destroys the record.
    const CharacterId customer = record->characterId;
    playerData.activeOrders.erase(record);
    // The customer is freed before the refill, so a waiting order of the same customer can take
    // the place just opened.
    manager_->AddCustomer(customer);
    if (IsActive()) CheckAndMoveOrdersFromStackToActive();
    // Also covers the cases in which no order moved up, so that the served order's removal is
    // saved.
    SaveRecord();
}

void PoolOrderGenerator::SaveRecord() { services::SavePlayerData(); }

}  // namespace dunmere::orders
