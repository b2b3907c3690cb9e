#include <gtest/gtest.h>

#include "orders/OrdersWorld.hpp"
#include "orders/generators/AutoMaxItemOrderGenerator.hpp"
#include "orders/generators/StackOrdersGenerator.hpp"

using namespace dunmere;
using namespace dunmere::orders;
using namespace dunmere::orders::fakes;

namespace {

StackOrdersDataSO Stack(int id, int initial, std::vector<StackOrderDefinition> orders, int endXp = 1000) {
    return {id, initial, 0, endXp, std::move(orders)};
}

StackOrderDefinition Wants(int category, CharacterId customer = CharacterId::None) {
    return {0, customer, {Item(category, 1)}, {{economy::RewardType::Currency, 4, 0, 5}}};
}

std::vector<StackOrderDefinition> FiveFree() { return {Wants(16), Wants(17), Wants(18), Wants(21), Wants(22)}; }

}  // namespace

TEST(StackOrders, AStackOpensWhatItsFreeCustomersAllowAndReplacesEachServedOrderUntilItRunsOut) {
    OrdersWorld w;
    w.Customers({CharacterId::Alex, CharacterId::Mia});
    auto& stacks = w.Add(std::make_unique<OrderStacksOrderGenerator>());
    stacks.stackOrdersDataSOs = {Stack(7, 3, FiveFree())};
    w.Start();
    const auto& open = w.Gameplay().ordersPlayerData.stackOrdersPlayerData.stackOrdersData;
    ASSERT_EQ(w.manager->Orders().size(), 2u);
    EXPECT_EQ(open.at(7).nextOrderIndex, 2);
    EXPECT_TRUE(w.manager->RemainingCustomers().empty());

    // The served order's customer goes to the end of the queue and takes the next definition at once.
    const CharacterId alex = w.Wanting({Item(16, 1)})->OrderData().characterId;
    ASSERT_TRUE(w.Wanting({Item(16, 1)})->OrderServe());
    ASSERT_EQ(w.manager->Orders().size(), 2u);
    EXPECT_EQ(w.Wanting({Item(18, 1)})->OrderData().characterId, alex);
    EXPECT_EQ(open.at(7).nextOrderIndex, 3);

    for (int category : {17, 18, 21, 22}) ASSERT_TRUE(w.Wanting({Item(category, 1)})->OrderServe()) << category;
    EXPECT_TRUE(w.manager->Orders().empty());
    EXPECT_EQ(open.count(7), 0u);
    EXPECT_EQ(w.Gameplay().ordersPlayerData.stackOrdersPlayerData.completedStackIds, std::vector<int>{7});
}

TEST(StackOrders, AStackWithoutInitialOrdersKeepsAnEmptyRecordOrCompletesAtOnceByItsKind) {
    struct Row {
        const char* name;
        std::unique_ptr<StackOrdersGenerator> generator;
        bool recordKept;
        bool completed;
    };
    Row rows[] = {{"plain", std::make_unique<OrderStacksOrderGenerator>(), true, false},
                  {"hero", std::make_unique<HeroStacksOrderGenerator>(), true, false},
                  {"material", std::make_unique<MaterialOrderStacksOrderGenerator>(), false, true}};
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        OrdersWorld w;
        w.Customers({CharacterId::Alex});
        const auto kind = row.generator->StackKind();
        auto& stacks = w.Add(std::move(row.generator));
        stacks.stackOrdersDataSOs = {Stack(3, 0, FiveFree())};
        w.Start();
        auto& saved = w.Gameplay();
        const auto& open = kind == StackOrdersGenerator::Kind::Hero ? saved.heroStackOrdersPlayerData.stackOrdersData
                           : kind == StackOrdersGenerator::Kind::Material ? saved.ordersPlayerData.stackOrdersPlayerData.materialOrdersData
                                                                          : saved.ordersPlayerData.stackOrdersPlayerData.stackOrdersData;
        const auto& done = kind == StackOrdersGenerator::Kind::Hero ? saved.heroStackOrdersPlayerData.completedStackIds
                           : kind == StackOrdersGenerator::Kind::Material ? saved.ordersPlayerData.stackOrdersPlayerData.materialCompletedStackIds
                                                                          : saved.ordersPlayerData.stackOrdersPlayerData.completedStackIds;
        EXPECT_TRUE(w.manager->Orders().empty());
        EXPECT_EQ(open.count(3) == 1, row.recordKept);
        EXPECT_EQ(done == std::vector<int>{3}, row.completed);
    }
}

TEST(StackOrders, AStackWhoseWindowClosedShowsItsSavedOrdersAndCompletesWithTheLastServe) {
    OrdersWorld w;
    w.Customers({CharacterId::Alex, CharacterId::Mia});
    StackOrderPlayerData saved{5, 1, {}};
    saved.orderDatas.push_back(OrderPlayerData(CharacterId::Tom, {Item(16, 1)}, {}));
    saved.orderDatas.back().orderKey = 1;
    w.Gameplay().ordersPlayerData.stackOrdersPlayerData.stackOrdersData[5] = saved;
    auto& stacks = w.Add(std::make_unique<OrderStacksOrderGenerator>());
    // Total earned XP is 0: a window that ends at 0 has closed.
    stacks.stackOrdersDataSOs = {Stack(5, 2, FiveFree(), 0)};
    w.Start();
    ASSERT_EQ(w.manager->Orders().size(), 1u);
    ASSERT_TRUE(w.At(0)->OrderServe());
    EXPECT_TRUE(w.manager->Orders().empty());
    EXPECT_EQ(w.Gameplay().ordersPlayerData.stackOrdersPlayerData.completedStackIds, std::vector<int>{5});
}

// Two open orders of one customer each keep their own record, whichever is served first.
TEST(StackOrders, TwoOrdersOfTheSameCustomerServedInEitherOrderLeaveTheSaveEqualToTheStrip) {
    for (bool secondFirst : {false, true}) {
        SCOPED_TRACE(secondFirst ? "second served first" : "first served first");
        OrdersWorld w;
        auto& stacks = w.Add(std::make_unique<OrderStacksOrderGenerator>());
        stacks.stackOrdersDataSOs = {Stack(1, 2, {Wants(16, CharacterId::Tom), Wants(17, CharacterId::Tom)})};
        w.Start();
        ASSERT_EQ(w.manager->Orders().size(), 2u);
        const OrderPtr first = w.At(secondFirst ? 1 : 0), second = w.At(secondFirst ? 0 : 1);
        ASSERT_TRUE(first->OrderServe());
        EXPECT_EQ(probe::Sorted(probe::SavedOrders(frame::DataManager::PlayerData())), probe::Sorted(probe::Shown()));
        ASSERT_TRUE(second->OrderServe());
        EXPECT_TRUE(probe::SavedOrders(frame::DataManager::PlayerData()).empty());
    }
}
