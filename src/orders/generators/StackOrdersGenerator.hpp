// The stack generators: a stack is a designers' ordered list of order definitions for a stretch of the
// game, opened when the player's total earned XP enters its window. An opening stack puts its first few
// definitions up at once; afterwards each served order is replaced by the next definition until they run
// out, the window closes or no customer is free. A stack left without an open order is complete for good.
// Three generators share this and differ in where they save and what their definitions pay.
#pragma once

#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/PrefsRewardData.hpp"
#include "orders/BaseOrder.hpp"
#include "orders/BaseOrderGenerator.hpp"
#include "orders/OrdersPlayerData.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::orders {

struct StackOrderDefinition {
    int orderId = 0;
    CharacterId characterId = CharacterId::None;
    std::vector<board::ItemId> orderItems;
    std::vector<economy::PrefsRewardData> manualRewards;
};
DUNMERE_RECORD(StackOrderDefinition, orderId, characterId, orderItems, manualRewards)

struct StackOrdersDataSO {
    int stackId = 0;
    int initialOrderCount = 0;
    int startXpPoints = 0;
    int endXpPoints = 0;
    std::vector<StackOrderDefinition> orders;

    bool IsActive() const;
    const StackOrderDefinition* TryToPickOrder(int index) const;
};
DUNMERE_RECORD(StackOrdersDataSO, stackId, initialOrderCount, startXpPoints, endXpPoints, orders)

class StackOrdersGenerator : public BaseOrderGenerator {
public:
    enum class Kind { Plain, Hero, Material };

    std::vector<StackOrdersDataSO> stackOrdersDataSOs;  // searched in order

    void LoadOrders() override;
    void RetryWaitingOrders() override;
    Kind StackKind() const { return kind_; }

protected:
    explicit StackOrdersGenerator(Kind kind) : kind_(kind) {}
    void OnInit() override;

private:
    using OpenStacks = platform::OrderedMap<int, StackOrderPlayerData>;
    enum class Made { Order, NoDefinition, NoCustomer, CustomerBusy };
    OpenStacks& Open();
    std::vector<int>& Completed();
    std::string KindName() const;
    std::string Name(int stackId) const { return KindName() + " " + std::to_string(stackId); }
    int NextKey();
    const StackOrdersDataSO* Asset(int stackId) const;
    bool IsWorkedOn(int stackId) const;
    // A saved next index outside the stack's definitions goes on after the last definition its open
    // orders were made from, or from the first when none matches.
    bool RepairNextOrderIndex(StackOrderPlayerData& stack, const StackOrdersDataSO& asset);
    void InitializeNewStackOrder(const StackOrdersDataSO& asset);
    void AddOrdersToData(int stackId, int count, bool logFinished);
    // The next definition of the stack as an open order record, when there is one and a customer for it.
    Made TryMakeNextRecord(StackOrderPlayerData& stack, const StackOrdersDataSO& asset, bool logFinished);
    // An order of the stack left (served or kept aside): the next definition takes its place while the
    // stack's window is open, or waits while its customer has another order showing; shown at once with
    // `show`. A stack left with nothing open or owed is complete. False when the stack completed.
    bool ReplaceOrder(int stackId, bool show);
    bool CompleteWhenEmpty(int stackId);
    void AddOrderToView(int stackId, OrderPlayerData& record);
    void OnOrderServed(int stackId, const BaseOrder& order);
    void SavePlayerData();

    Kind kind_;
    std::vector<int> activeStacks_;  // the stack ids worked on during this visit
};

class OrderStacksOrderGenerator : public StackOrdersGenerator {
public:
    OrderStacksOrderGenerator() : StackOrdersGenerator(Kind::Plain) {}
};

class HeroStacksOrderGenerator : public StackOrdersGenerator {
public:
    HeroStacksOrderGenerator() : StackOrdersGenerator(Kind::Hero) {}
};

class MaterialOrderStacksOrderGenerator : public StackOrdersGenerator {
public:
    MaterialOrderStacksOrderGenerator() : StackOrdersGenerator(Kind::Material) {}
};

}  // namespace dunmere::orders
