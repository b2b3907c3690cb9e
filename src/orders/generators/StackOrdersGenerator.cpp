#include "orders/generators/StackOrdersGenerator.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "economy/RewardResources.hpp"
#include "frame/PlayerData.hpp"
#include "orders/OrderManager.hpp"
#include "orders/OrderServices.hpp"

namespace dunmere::orders {

bool StackOrdersDataSO::IsActive() const {
    const int xp = services::TotalEarnedXP();
    return xp >= startXpPoints && xp < endXpPoints;
}

const StackOrderDefinition* StackOrdersDataSO::TryToPickOrder(int index) const {
    if (index < 0 || index >= int(orders.size())) return nullptr;
    return &orders[size_t(index)];
}

StackOrdersGenerator::OpenStacks& StackOrdersGenerator::Open() {
    auto& gameplay = services::Gameplay();
    switch (kind_) {
        case Kind::Hero: return gameplay.heroStackOrdersPlayerData.stackOrdersData;
        case Kind::Material: return gameplay.ordersPlayerData.stackOrdersPlayerData.materialOrdersData;
        case Kind::Plain: break;
    }
    return gameplay.ordersPlayerData.stackOrdersPlayerData.stackOrdersData;
}

std::vector<int>& StackOrdersGenerator::Completed() {
    auto& gameplay = services::Gameplay();
    switch (kind_) {
        case Kind::Hero: return gameplay.heroStackOrdersPlayerData.completedStackIds;
        case Kind::Material: return gameplay.ordersPlayerData.stackOrdersPlayerData.materialCompletedStackIds;
        case Kind::Plain: break;
    }
    return gameplay.ordersPlayerData.stackOrdersPlayerData.completedStackIds;
}

const StackOrdersDataSO* StackOrdersGenerator::Asset(int stackId) const {
    if (!IsWorkedOn(stackId)) return nullptr;
    auto it = std::find_if(stackOrdersDataSOs.begin(), stackOrdersDataSOs.end(), [&](const auto& a) { return a.stackId == stackId; });
    return it == stackOrdersDataSOs.end() ? nullptr : &*it;
}

bool StackOrdersGenerator::IsWorkedOn(int stackId) const {
    return std::find(activeStacks_.begin(), activeStacks_.end(), stackId) != activeStacks_.end();
}

void StackOrdersGenerator::OnInit() {
    bool keysGiven = false;
    for (auto& [stackId, stack] : Open()) {
        keysGiven = AssignMissingOrderKeys(stack.orderDatas) || keysGiven;
        const bool known = std::any_of(stackOrdersDataSOs.begin(), stackOrdersDataSOs.end(), [&](const auto& a) { return a.stackId == stackId; });
        if (known) activeStacks_.push_back(stackId);
    }
    if (keysGiven) SavePlayerData();
    for (const StackOrdersDataSO& asset : stackOrdersDataSOs) {
        const auto& completed = Completed();
        if (std::find(completed.begin(), completed.end(), asset.stackId) != completed.end()) continue;
        if (!asset.IsActive() || IsWorkedOn(asset.stackId) || Open().count(asset.stackId)) continue;
        activeStacks_.push_back(asset.stackId);
        if (kind_ == Kind::Material) services::RefreshRemainUseOnStackUnlock(asset.stackId);
        InitializeNewStackOrder(asset);
    }
}

void StackOrdersGenerator::InitializeNewStackOrder(const StackOrdersDataSO& asset) {
    if (kind_ == Kind::Material && asset.initialOrderCount <= 0) {
        Completed().push_back(asset.stackId);
        SavePlayerData();
        return;
    }
    Open()[asset.stackId] = StackOrderPlayerData{asset.stackId, 0, {}};
    AddOrdersToData(asset.stackId, asset.initialOrderCount, true);
    SavePlayerData();
}

bool StackOrdersGenerator::TryMakeNextRecord(StackOrderPlayerData& stack, const StackOrdersDataSO& asset, bool logFinished) {
    const StackOrderDefinition* definition = asset.TryToPickOrder(stack.nextOrderIndex);
    if (!definition) {
        if (logFinished) spdlog::info("Stack order finished. - {}", asset.stackId);
        return false;
    }
    CharacterId customer = definition->characterId;
    if (customer == CharacterId::None && !manager_->TryToPickCustomer(customer)) return false;
    economy::RewardList rewards = economy::RewardResources::ConvertPrefsRewardDatasToBaseRewards(definition->manualRewards);
    if (kind_ != Kind::Material && rewards.empty()) rewards = CostTableRewards(definition->orderItems);
    OrderPlayerData record(customer, definition->orderItems, rewards);
    record.orderKey = NextOrderKey({&stack.orderDatas});
    stack.orderDatas.push_back(std::move(record));
    ++stack.nextOrderIndex;
    return true;
}

void StackOrdersGenerator::AddOrdersToData(int stackId, int count, bool logFinished) {
    auto stack = Open().find(stackId);
    const StackOrdersDataSO* asset = Asset(stackId);
    if (stack == Open().end() || !asset) return;
    for (int i = 0; i < count; ++i) TryMakeNextRecord(stack->second, *asset, logFinished);
}

void StackOrdersGenerator::LoadOrders() {
    if (IsGeneratorLocked() || !manager_) return;
    for (const auto& [stackId, stack] : Open())
        for (const OrderPlayerData& record : stack.orderDatas) {
            manager_->RemoveCustomer(record.characterId);
            AddOrderToView(stackId, record);
        }
}

void StackOrdersGenerator::AddOrderToView(int stackId, const OrderPlayerData& record) {
    std::shared_ptr<BaseOrderData> definition;
    const economy::RewardList rewards = economy::RewardResources::ConvertPrefsRewardDatasToBaseRewards(record.rewardDatas);
    if (kind_ == Kind::Material) {
        auto material = std::make_shared<MaterialOrderData>();
        material->manualRewards = rewards;
        definition = material;
    } else {
        auto plain = std::make_shared<StackOrderData>();
        plain->manualRewards = rewards;
        definition = plain;
    }
    definition->characterId = record.characterId;
    definition->orderItems = record.orderItems;
    auto order = std::make_shared<MaterialStackOrder>(stackId, std::move(definition),
                                                      [this](int id, const BaseOrder& served) { OnOrderServed(id, served); });
    order->orderKey = record.orderKey;
    manager_->AddOrder(std::move(order));
}

void StackOrdersGenerator::OnOrderServed(int stackId, const BaseOrder& order) {
    auto stack = Open().find(stackId);
    if (stack == Open().end()) return;
    auto& records = stack->second.orderDatas;
    auto record = std::find_if(records.begin(), records.end(), [&](const OrderPlayerData& r) { return r.orderKey == order.orderKey; });
    if (record == records.end()) {
        spdlog::error("orders: stack {} has no record of the served order {}; nothing else changes", stackId, order.orderKey);
        return;
    }
    manager_->AddCustomer(record->characterId);
    records.erase(record);
    if (const StackOrdersDataSO* asset = Asset(stackId); asset && asset->IsActive() && TryMakeNextRecord(stack->second, *asset, false))
        AddOrderToView(stackId, stack->second.orderDatas.back());
    if (stack->second.orderDatas.empty()) {
        Completed().push_back(stackId);
        Open().erase(stackId);
    }
    SavePlayerData();
}

void StackOrdersGenerator::SavePlayerData() { services::SavePlayerData(); }

}  // namespace dunmere::orders
