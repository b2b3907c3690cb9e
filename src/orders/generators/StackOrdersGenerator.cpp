/*
 * Moves each stack through its saved record: OnInit repairs what was saved and opens new stacks,
 * LoadOrders shows the saved orders, and a serve comes back through OnOrderServed, which drops the
 * record and asks for the next definition. Open and Completed pick the saved containers by kind,
 * so the other methods share one path. New records are made in TryMakeNextRecord, whose result
 * tells the caller whether an order exists, is owed until its customer is free, or cannot be made.
 * A stack id has to be in activeStacks_ before its definitions can be found.
 */
#include "orders/generators/StackOrdersGenerator.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "economy/RewardResources.hpp"
#include "frame/PlayerData.hpp"
#include "orders/OrderManager.hpp"
#include "orders/OrderServices.hpp"

namespace dunmere::orders {

// The window includes its start and excludes its end: with 100 and 200, 100 XP is inside and 200
// is outside, so two windows meeting at 200 never overlap.
bool StackOrdersDataSO::IsActive() const {
    const int xp = services::TotalEarnedXP();
    return xp >= startXpPoints && xp < endXpPoints;
}

// An index equal to the list's size is the normal state of a stack whose definitions ran out, so
// it gives null without an error.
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

// Null for a stack that OnInit did not take up, such as a saved one whose definitions are gone.
// Its open orders still show and can be served, but nothing replaces them.
const StackOrdersDataSO* StackOrdersGenerator::Asset(int stackId) const {
    if (!IsWorkedOn(stackId)) return nullptr;
    auto it = std::find_if(stackOrdersDataSOs.begin(), stackOrdersDataSOs.end(), [&](const auto& a) { return a.stackId == stackId; });
    return it == stackOrdersDataSOs.end() ? nullptr : &*it;
}

bool StackOrdersGenerator::IsWorkedOn(int stackId) const {
    return std::find(activeStacks_.begin(), activeStacks_.end(), stackId) != activeStacks_.end();
}

std::string StackOrdersGenerator::KindName() const {
    switch (kind_) {
        case Kind::Hero: return "hero stack";
        case Kind::Material: return "material stack";
        case Kind::Plain: break;
    }
    return "stack";
}

// Looks at the open stacks of this kind together, not just the one receiving the order.
int StackOrdersGenerator::NextKey() {
    std::vector<const std::vector<OrderPlayerData>*> lists;
    for (const auto& [stackId, stack] : Open()) lists.push_back(&stack.orderDatas);
    return NextOrderKey(lists);
}

void StackOrdersGenerator::OnInit() {
    std::vector<std::vector<OrderPlayerData>*> lists;
    for (auto& [stackId, stack] : Open()) lists.push_back(&stack.orderDatas);
    bool changed = AssignOrderKeys(lists, "the " + KindName() + "s");
    // Replacements wait until this loop is over, because ReplaceOrder can complete a stack and
    // erase it from the map being walked. By then the stack ids are also in activeStacks_ and the
    // next indexes are repaired.
    std::vector<std::pair<int, int>> keptAside;  // stack id, orders kept aside
    for (auto& [stackId, stack] : Open()) {
        if (const int moved = KeepAsideUnusable(stack.orderDatas, Name(stackId))) {
            keptAside.emplace_back(stackId, moved);
            changed = true;
        }
        // Searches the list directly, since Asset would refuse an id that is not yet in
        // activeStacks_.
        auto asset = std::find_if(stackOrdersDataSOs.begin(), stackOrdersDataSOs.end(), [&](const auto& a) { return a.stackId == stackId; });
        if (asset == stackOrdersDataSOs.end()) continue;
        activeStacks_.push_back(stackId);
        // The repair stands left of the || so that it runs even when changed is already true.
        changed = RepairNextOrderIndex(stack, *asset) || changed;
    }
    // Each order kept aside leaves its place to the stack's next definition.
    for (const auto& [stackId, moved] : keptAside)
        for (int i = 0; i < moved && ReplaceOrder(stackId, false); ++i) {
        }
    if (changed) SavePlayerData();
    for (const StackOrdersDataSO& asset : stackOrdersDataSOs) {
        const auto& completed = Completed();
        if (std::find(completed.begin(), completed.end(), asset.stackId) != completed.end()) continue;
        if (!asset.IsActive() || IsWorkedOn(asset.stackId) || Open().count(asset.stackId)) continue;
        // The id goes in first: AddOrdersToData looks the definitions up through Asset and would
        // add nothing without it.
        activeStacks_.push_back(asset.stackId);
        if (kind_ == Kind::Material) services::RefreshRemainUseOnStackUnlock(asset.stackId);
        InitializeNewStackOrder(asset);
    }
}

bool StackOrdersGenerator::RepairNextOrderIndex(StackOrderPlayerData& stack, const StackOrdersDataSO& asset) {
    const int count = int(asset.orders.size());
    // The size itself is valid and means that no definition is left.
    if (stack.nextOrderIndex >= 0 && stack.nextOrderIndex <= count) return false;
    int next = 0;
    // The highest match wins. With five definitions, a saved index of 9 and open orders matching
    // definitions 1 and 3, next becomes 4.
    for (const OrderPlayerData& record : stack.orderDatas)
        for (int i = 0; i < count; ++i) {
            const StackOrderDefinition& definition = asset.orders[size_t(i)];
            // A definition without a customer got one picked when its order was made, so the
            // record's customer cannot be compared with it.
            const bool sameCustomer = definition.characterId == CharacterId::None || definition.characterId == record.characterId;
            if (sameCustomer && definition.orderItems == record.orderItems) next = std::max(next, i + 1);
        }
    spdlog::error("orders: {} was saved at definition {} of its {}; it goes on {}", Name(asset.stackId), stack.nextOrderIndex,
                  count, next == 0 ? std::string("from its first definition again") : "after its open orders, at " + std::to_string(next));
    stack.nextOrderIndex = next;
    return true;
}

void StackOrdersGenerator::InitializeNewStackOrder(const StackOrdersDataSO& asset) {
    // A material stack that opens with no orders is complete at once and never enters the open
    // stacks.
    if (kind_ == Kind::Material && asset.initialOrderCount <= 0) {
        Completed().push_back(asset.stackId);
        SavePlayerData();
        return;
    }
    Open()[asset.stackId] = StackOrderPlayerData{asset.stackId, 0, {}};
    AddOrdersToData(asset.stackId, asset.initialOrderCount, true);
    SavePlayerData();
}

// The stack changes only when the result is Made::Order. After any other result nextOrderIndex
// still points at the same definition, so the caller can try it again later.
StackOrdersGenerator::Made StackOrdersGenerator::TryMakeNextRecord(StackOrderPlayerData& stack, const StackOrdersDataSO& asset,
                                                                  bool logFinished) {
    const StackOrderDefinition* definition = asset.TryToPickOrder(stack.nextOrderIndex);
    if (!definition) {
        if (logFinished) spdlog::info("Stack order finished. - {}", asset.stackId);
        return Made::NoDefinition;
    }
    CharacterId customer = definition->characterId;
    // A named customer who is busy is worth waiting for, while a definition open to anybody fails
    // with NoCustomer when nobody can be picked. Callers count the first as owed and drop the
    // second.
    if (customer != CharacterId::None && !IsCustomerFree(customer)) return Made::CustomerBusy;
    if (customer == CharacterId::None && !manager_->TryToPickCustomer(customer)) return Made::NoCustomer;
    economy::RewardList rewards = economy::RewardResources::ConvertPrefsRewardDatasToBaseRewards(definition->manualRewards);
    // Manual rewards win over the cost table. A material order keeps an empty reward list as it
    // is.
    if (kind_ != Kind::Material && rewards.empty()) rewards = CostTableRewards(definition->orderItems);
    OrderPlayerData record(customer, definition->orderItems, rewards);
    record.orderKey = NextKey();
    stack.orderDatas.push_back(std::move(record));
    ++stack.nextOrderIndex;
    return Made::Order;
}

// Makes records without showing them. With a count of 3, if definition 0 succeeds and the customer
// of definition 1 stays busy, the index stays at 1 and both remaining tries are counted in
// waitingOrders: one order open, two owed.
void StackOrdersGenerator::AddOrdersToData(int stackId, int count, bool logFinished) {
    auto stack = Open().find(stackId);
    const StackOrdersDataSO* asset = Asset(stackId);
    if (stack == Open().end() || !asset) return;
    for (int i = 0; i < count; ++i)
        if (TryMakeNextRecord(stack->second, *asset, logFinished) == Made::CustomerBusy) ++stack->second.waitingOrders;
}

bool StackOrdersGenerator::ReplaceOrder(int stackId, bool show) {
    auto stack = Open().find(stackId);
    if (stack == Open().end()) return false;
    // Once the window has closed nothing new is made, but the orders already open can still be
    // served.
    if (const StackOrdersDataSO* asset = Asset(stackId); asset && asset->IsActive()) {
        const Made made = TryMakeNextRecord(stack->second, *asset, false);
        if (made == Made::Order && show) AddOrderToView(stackId, stack->second.orderDatas.back());
        if (made == Made::CustomerBusy) ++stack->second.waitingOrders;
    }
    return !CompleteWhenEmpty(stackId);
}

// Owed orders keep an empty stack open. The erase ends the life of the map entry, so callers must
// not use a reference to the stack after a true result.
bool StackOrdersGenerator::CompleteWhenEmpty(int stackId) {
    auto stack = Open().find(stackId);
    if (stack == Open().end() || !stack->second.orderDatas.empty() || stack->second.waitingOrders > 0) return false;
    Completed().push_back(stackId);
    Open().erase(stackId);
    return true;
}

void StackOrdersGenerator::RetryWaitingOrders() {
    if (!manager_) return;
    // The ids are collected first because CompleteWhenEmpty may erase entries while the stacks are
    // handled.
    std::vector<int> waiting;
    for (const auto& [stackId, stack] : Open())
        if (stack.waitingOrders > 0) waiting.push_back(stackId);
    for (int stackId : waiting) {
        StackOrderPlayerData& stack = Open().find(stackId)->second;
        const StackOrdersDataSO* asset = Asset(stackId);
        // Makes owed orders until the next customer is busy. With two owed and only the first
        // customer free, one order is shown and waitingOrders stays at 1 for the next call.
        while (stack.waitingOrders > 0) {
            const Made made = asset && asset->IsActive() ? TryMakeNextRecord(stack, *asset, false) : Made::NoDefinition;
            if (made == Made::CustomerBusy) break;
            if (made != Made::Order) {
                // What is owed cannot be made (the definitions ran out, the window closed or no customer is
                // free): it is given up, as a serve's replacement would be.
                stack.waitingOrders = 0;
                break;
            }
            --stack.waitingOrders;
            AddOrderToView(stackId, stack.orderDatas.back());
        }
        CompleteWhenEmpty(stackId);
    }
    if (!waiting.empty()) SavePlayerData();
}

void StackOrdersGenerator::LoadOrders() {
    if (IsGeneratorLocked() || !manager_) return;
    for (auto& [stackId, stack] : Open())
        for (OrderPlayerData& record : stack.orderDatas) {
            // Customers of the saved orders are taken before RetryWaitingOrders runs, so that it
            // does not hand one of them a second order. OnOrderServed gives them back.
            manager_->RemoveCustomer(record.characterId);
            AddOrderToView(stackId, record);
        }
    // Orders owed since an earlier visit open now when their customers are free.
    RetryWaitingOrders();
}

// Builds the shown order from the saved record and not from the stack's definition, so an open
// order keeps its items and rewards even if the designers' list changes.
void StackOrdersGenerator::AddOrderToView(int stackId, OrderPlayerData& record) {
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
    // The callback carries the stack's id and looks the stack up again on serving, since the entry
    // may be gone by then. It also holds this generator, which must outlive the shown order.
    ShowOrder(record, std::make_shared<MaterialStackOrder>(stackId, std::move(definition),
                                                          [this](int id, const BaseOrder& served) { OnOrderServed(id, served); }));
}

void StackOrdersGenerator::OnOrderServed(int stackId, const BaseOrder& order) {
    auto stack = Open().find(stackId);
    if (stack == Open().end()) return;
    auto& records = stack->second.orderDatas;
    // Matched by key, because two open orders may want the same items.
    auto record = std::find_if(records.begin(), records.end(), [&](const OrderPlayerData& r) { return r.orderKey == order.orderKey; });
    if (record == records.end()) {
        spdlog::error("orders: {} has no record of the served order {}; nothing else changes", Name(stackId), order.orderKey);
        return;
    }
    // Copied before the erase destroys the record. The customer is then freed before ReplaceOrder,
    // so the next definition may name the same customer without having to wait.
    const CharacterId customer = record->characterId;
    records.erase(record);
    manager_->AddCustomer(customer);
    ReplaceOrder(stackId, true);
    SavePlayerData();
}

void StackOrdersGenerator::SavePlayerData() { services::SavePlayerData(); }

}  // namespace dunmere::orders
