/*
 * Runs the stack order generators in a fake world and checks the orders on show against the player
 * record that would be saved. A test first puts its customers and any saved stack record in place,
 * then adds a generator with its stack definitions, and only then calls Start, which reads all of
 * that and opens or restores the orders. Serving an order afterwards drives the rest: it may free
 * a customer, open further definitions or complete the stack. The player record is shared state,
 * so references taken into it show the result of each later serve.
 */
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "orders/OrdersWorld.hpp"
#include "support/ErrorLines.hpp"
#include "orders/generators/AutoMaxItemOrderGenerator.hpp"
#include "orders/generators/StackOrdersGenerator.hpp"

using namespace dunmere;
using namespace dunmere::orders;
using namespace dunmere::orders::fakes;

namespace {

// Total earned XP is 0 in these worlds, so the default end of 1000 keeps the window open and an
// end of 0 closes it.
StackOrdersDataSO Stack(int id, int initial, std::vector<StackOrderDefinition> orders, int endXp = 1000) {
    return {id, initial, 0, endXp, std::move(orders)};
}

// With the customer left at None, the order takes whoever is free in the queue; a named customer
// ties the definition to that one, who may be busy with another order.
StackOrderDefinition Wants(int category, CharacterId customer = CharacterId::None) {
    return {0, customer, {Item(category, 1)}, {{economy::RewardType::Currency, 4, 0, 5}}};
}

// Positions matter to the tests: 16 is at index 0 and 22 at index 4, so a nextOrderIndex of 5
// means that every definition has been used.
std::vector<StackOrderDefinition> FiveFree() { return {Wants(16), Wants(17), Wants(18), Wants(21), Wants(22)}; }

}  // namespace

TEST(StackOrders, AStackOpensWhatItsFreeCustomersAllowAndReplacesEachServedOrderUntilItRunsOut) {
    OrdersWorld w;
    w.Customers({CharacterId::Alex, CharacterId::Mia});
    auto& stacks = w.Add(std::make_unique<OrderStacksOrderGenerator>());
    stacks.stackOrdersDataSOs = {Stack(7, 3, FiveFree())};
    w.Start();
    // A reference, not a copy: the checks after each serve below must see the record as it is by
    // then.
    const auto& open = w.Gameplay().ordersPlayerData.stackOrdersPlayerData.stackOrdersData;
    ASSERT_EQ(w.manager->Orders().size(), 2u);
    // Three initial orders are asked for, but two customers are free, so 16 and 17 open and the
    // index stops at 2, on the definition for 18.
    EXPECT_EQ(open.at(7).nextOrderIndex, 2);
    EXPECT_TRUE(w.manager->RemainingCustomers().empty());

    // The served order's customer goes to the end of the queue and takes the next definition at once.
    const CharacterId alex = w.Wanting({Item(16, 1)})->OrderData().characterId;
    ASSERT_TRUE(w.Wanting({Item(16, 1)})->OrderServe());
    ASSERT_EQ(w.manager->Orders().size(), 2u);
    EXPECT_EQ(w.Wanting({Item(18, 1)})->OrderData().characterId, alex);
    EXPECT_EQ(open.at(7).nextOrderIndex, 3);

    // This sequence works only because each order is open when its turn comes: serving 17 brings
    // 21, serving 18 brings 22, and the last two serves bring nothing.
    for (int category : {17, 18, 21, 22}) ASSERT_TRUE(w.Wanting({Item(category, 1)})->OrderServe()) << category;
    EXPECT_TRUE(w.manager->Orders().empty());
    // Completion removes the stack's open record and leaves just its id in the completed list.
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
    // A plain array, because the rows hold unique_ptrs and a vector's initializer list would have
    // to copy them.
    Row rows[] = {{"plain", std::make_unique<OrderStacksOrderGenerator>(), true, false},
                  {"hero", std::make_unique<HeroStacksOrderGenerator>(), true, false},
                  {"material", std::make_unique<MaterialOrderStacksOrderGenerator>(), false, true}};
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        OrdersWorld w;
        w.Customers({CharacterId::Alex});
        // Read before the move on the next line, which leaves the row's pointer null.
        const auto kind = row.generator->StackKind();
        auto& stacks = w.Add(std::move(row.generator));
        // A customer is free and the window is open, so the initial count of 0 is the one reason
        // why no order opens.
        stacks.stackOrdersDataSOs = {Stack(3, 0, FiveFree())};
        w.Start();
        auto& saved = w.Gameplay();
        // Each kind keeps its own map and completed list; looking in another kind's would find
        // nothing and make the material row's missing record pass for the wrong reason.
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
    // Index 1 leaves four definitions unused, and two customers are free, so only the closed
    // window can hold new orders back, both at load and after the serve.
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

// Two open orders of one customer (an older save holds them) each keep their own record, whichever is
// served first.
TEST(StackOrders, TwoSavedOrdersOfTheSameCustomerServedInEitherOrderLeaveTheSaveEqualToTheStrip) {
    for (bool secondFirst : {false, true}) {
        SCOPED_TRACE(secondFirst ? "second served first" : "first served first");
        OrdersWorld w;
        StackOrderPlayerData saved{1, 2, {}};
        // Both records name Tom and neither is given a key, so the customer alone cannot tell
        // which record belongs to the order being served.
        for (int category : {16, 17}) saved.orderDatas.push_back(OrderPlayerData(CharacterId::Tom, {Item(category, 1)}, {}));
        w.Gameplay().ordersPlayerData.stackOrdersPlayerData.stackOrdersData[1] = saved;
        auto& stacks = w.Add(std::make_unique<OrderStacksOrderGenerator>());
        // The saved index 2 equals the number of definitions, so a serve opens no replacement and
        // the save can only shrink.
        stacks.stackOrdersDataSOs = {Stack(1, 2, {Wants(16, CharacterId::Tom), Wants(17, CharacterId::Tom)})};
        w.Start();
        ASSERT_EQ(w.manager->Orders().size(), 2u);
        // Both orders are fetched before the first serve, since that serve changes the positions
        // that At counts by.
        const OrderPtr first = w.At(secondFirst ? 1 : 0), second = w.At(secondFirst ? 0 : 1);
        ASSERT_TRUE(first->OrderServe());
        EXPECT_EQ(probe::Sorted(probe::SavedOrders(frame::DataManager::PlayerData())), probe::Sorted(probe::Shown()));
        ASSERT_TRUE(second->OrderServe());
        EXPECT_TRUE(probe::SavedOrders(frame::DataManager::PlayerData()).empty());
    }
}

// A definition whose own customer has another order showing waits for that order's serve, across a restart
// too; the stack neither shows the customer twice nor completes while it waits.
TEST(StackOrders, ADefinitionWhoseCustomerHasAnOrderShowingWaitsForItsServe) {
    for (bool restartWhileWaiting : {false, true}) {
        SCOPED_TRACE(restartWhileWaiting ? "restart while waiting" : "same visit");
        // Carries a copy of the player record out of the first world, which must be gone before
        // the second one is built.
        std::optional<frame::PlayerData> kept;
        {
            OrdersWorld w;
            auto& stacks = w.Add(std::make_unique<OrderStacksOrderGenerator>());
            stacks.stackOrdersDataSOs = {Stack(1, 2, {Wants(16, CharacterId::Tom), Wants(17, CharacterId::Tom), Wants(18, CharacterId::Mia)})};
            w.Start();
            ASSERT_EQ(probe::Shown(), probe::OrderList{probe::Describe(CharacterId::Tom, {Item(16, 1)})});
            const auto& open = w.Gameplay().ordersPlayerData.stackOrdersPlayerData.stackOrdersData;
            // Two initial orders are due and one opened, so one is owed. Mia's definition is not
            // blocked itself, but it does not overtake Tom's second one.
            EXPECT_EQ(open.at(1).waitingOrders, 1);
            if (restartWhileWaiting) {
                kept.emplace(frame::DataManager::PlayerData());
            } else {
                ASSERT_TRUE(w.At(0)->OrderServe());
                // Tom's second order and then Mia's, which waited behind it.
                EXPECT_EQ(probe::Shown(), (probe::OrderList{probe::Describe(CharacterId::Tom, {Item(17, 1)}),
                                                            probe::Describe(CharacterId::Mia, {Item(18, 1)})}));
                // The serve adds one owed order to the one already waiting; both open, so the
                // count goes from 1 through 2 to 0.
                EXPECT_EQ(open.at(1).waitingOrders, 0);
                EXPECT_EQ(open.at(1).nextOrderIndex, 3);
                // Skips the restart half, where kept would be empty and must not be dereferenced.
                continue;
            }
        }
        // The next visit shows the saved order; the owed ones still wait for Tom.
        OrdersWorld w;
        // Has to come before Start, which restores the orders from this record.
        frame::DataManager::PlayerData() = std::move(*kept);
        auto& stacks = w.Add(std::make_unique<OrderStacksOrderGenerator>());
        stacks.stackOrdersDataSOs = {Stack(1, 2, {Wants(16, CharacterId::Tom), Wants(17, CharacterId::Tom), Wants(18, CharacterId::Mia)})};
        w.Start();
        ASSERT_EQ(w.manager->Orders().size(), 1u);
        ASSERT_TRUE(w.At(0)->OrderServe());
        EXPECT_EQ(w.manager->Orders().size(), 2u);
        // All three definitions are used by now, yet the stack is not complete while two of its
        // orders are still open.
        EXPECT_TRUE(w.Gameplay().ordersPlayerData.stackOrdersPlayerData.completedStackIds.empty());
    }
}

// A saved index outside the stack goes on after the definitions its open orders came from, or from the
// start when none of them matches; each repair is logged.
TEST(StackOrders, ASavedIndexOutsideTheStackIsBroughtInsideIt) {
    struct Row {
        int savedIndex;
        int openCategory;
        int repaired;
    };
    // Category 17 is definition 1, so the repair goes on at 2. Category 30 matches no definition
    // and gives 0. A saved 5 equals the stack's size, which is valid for a used-up stack, so it
    // stays.
    for (const Row row : {Row{-5, 17, 2}, Row{99, 17, 2}, Row{-1, 30, 0}, Row{5, 16, 5}}) {
        SCOPED_TRACE("saved at " + std::to_string(row.savedIndex));
        support::ErrorLines log;
        OrdersWorld w;
        w.Customers({CharacterId::Alex, CharacterId::Mia});
        StackOrderPlayerData saved{4, row.savedIndex, {}};
        saved.orderDatas.push_back(OrderPlayerData(CharacterId::Tom, {Item(row.openCategory, 1)}, {}));
        w.Gameplay().ordersPlayerData.stackOrdersPlayerData.stackOrdersData[4] = saved;
        auto& stacks = w.Add(std::make_unique<OrderStacksOrderGenerator>());
        stacks.stackOrdersDataSOs = {Stack(4, 2, FiveFree())};
        w.Start();
        const auto& open = w.Gameplay().ordersPlayerData.stackOrdersPlayerData.stackOrdersData;
        // The index also shows that load does not top the stack up: one order is open, two are the
        // initial count and customers are free, yet no further definition is taken.
        EXPECT_EQ(open.at(4).nextOrderIndex, row.repaired);
        // Compares two booleans, so the row saved at 5 also checks that no repair line is logged.
        EXPECT_EQ(log.Has("stack 4 was saved at definition " + std::to_string(row.savedIndex)), row.repaired != row.savedIndex)
            << log.Text();
    }
}

// The keys of a generator's stacks are one series: records of an older save without keys, and a key that
// two stacks both hold, come out distinct at load (the repeat with a line).
TEST(StackOrders, KeysAreOneSeriesOverAllTheGeneratorsStacks) {
    support::ErrorLines log;
    OrdersWorld w;
    auto& open = w.Gameplay().ordersPlayerData.stackOrdersPlayerData.stackOrdersData;
    open[1] = StackOrderPlayerData{1, 1, {OrderPlayerData(CharacterId::Tom, {Item(16, 1)}, {}), OrderPlayerData(CharacterId::Mia, {Item(17, 1)}, {})}};
    open[2] = StackOrderPlayerData{2, 1, {OrderPlayerData(CharacterId::Eli, {Item(18, 1)}, {}), OrderPlayerData(CharacterId::Alex, {Item(21, 1)}, {})}};
    // The other record in each stack stays without a key, so the load meets a repeated key and
    // missing keys together.
    open[1].orderDatas[0].orderKey = open[2].orderDatas[0].orderKey = 3;
    auto& stacks = w.Add(std::make_unique<OrderStacksOrderGenerator>());
    stacks.stackOrdersDataSOs = {Stack(1, 2, FiveFree()), Stack(2, 2, FiveFree())};
    w.Start();
    EXPECT_TRUE(log.Has("two orders of the stacks have the key 3")) << log.Text();
    std::vector<int> keys;
    for (const auto& [id, stack] : open)
        for (const auto& record : stack.orderDatas) keys.push_back(record.orderKey);
    // Stack by stack: Tom keeps 3, Mia gets 4, Eli's repeated 3 becomes 5 and Alex gets 6.
    EXPECT_EQ(keys, (std::vector<int>{3, 4, 5, 6}));
}

// A damaged save whose key is the highest there is still leaves room: new keys take the first free ones.
TEST(StackOrders, AKeyAtTheTopOfTheRangeLeavesRoomForNewOnes) {
    OrdersWorld w;
    w.Customers({CharacterId::Alex});
    auto& open = w.Gameplay().ordersPlayerData.stackOrdersPlayerData.stackOrdersData;
    open[1] = StackOrderPlayerData{1, 2, {OrderPlayerData(CharacterId::Tom, {Item(16, 1)}, {}), OrderPlayerData(CharacterId::Mia, {Item(17, 1)}, {})}};
    // Counting on from the highest key would overflow int here, so new keys cannot simply be the
    // maximum plus one.
    open[1].orderDatas[0].orderKey = std::numeric_limits<int>::max();
    auto& stacks = w.Add(std::make_unique<OrderStacksOrderGenerator>());
    stacks.stackOrdersDataSOs = {Stack(1, 2, FiveFree())};
    w.Start();
    EXPECT_EQ(open.at(1).orderDatas[1].orderKey, 1);
    ASSERT_TRUE(w.Wanting({Item(17, 1)})->OrderServe());
    ASSERT_EQ(open.at(1).orderDatas.size(), 2u);
    // Mia's record left with key 1, which makes 1 the first free key again for the order that
    // replaces hers.
    EXPECT_EQ(open.at(1).orderDatas[1].orderKey, 1);
    EXPECT_EQ(open.at(1).orderDatas[1].orderItems, std::vector<board::ItemId>{Item(18, 1)});
}

// A damaged count of owed orders opens what the stack still has and gives up the rest.
TEST(StackOrders, ADamagedCountOfOwedOrdersOpensWhatTheStackStillHas) {
    OrdersWorld w;
    w.Customers({CharacterId::Alex, CharacterId::Mia, CharacterId::Eli});
    auto& open = w.Gameplay().ordersPlayerData.stackOrdersPlayerData.stackOrdersData;
    // The last value is the count of owed orders. Index 3 leaves only the definitions for 21 and
    // 22, and three customers are free, so the definitions run out first.
    open[1] = StackOrderPlayerData{1, 3, {}, 2000000000};
    auto& stacks = w.Add(std::make_unique<OrderStacksOrderGenerator>());
    stacks.stackOrdersDataSOs = {Stack(1, 2, FiveFree())};
    w.Start();
    EXPECT_EQ(w.manager->Orders().size(), 2u);
    // The unpayable rest is dropped instead of staying owed by a stack that has nothing left to
    // open.
    EXPECT_EQ(open.at(1).waitingOrders, 0);
    EXPECT_EQ(open.at(1).nextOrderIndex, 5);
}
