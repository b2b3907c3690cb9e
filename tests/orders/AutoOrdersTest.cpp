/*
 * Feeds counted copies of an item to the generator that turns them into customer orders, inside an
 * orders world with three customers. Each test sets up the watcher and its saved orders first,
 * then calls Start, and after that spawns copies, sells them or serves orders. Results are read
 * from the manager's shown orders, the watcher's running count and the saved orders of category
 * 18, the platter's category.
 */
#include <gtest/gtest.h>

#include "orders/OrdersWorld.hpp"
#include "orders/generators/AutoMaxItemOrderGenerator.hpp"
#include "orders/generators/StackOrdersGenerator.hpp"
#include "support/ErrorLines.hpp"

using namespace dunmere;
using namespace dunmere::orders;
using namespace dunmere::orders::fakes;

namespace {

const board::ItemId PLATTER = Item(18, 8);

struct AutoWorld : OrdersWorld {
    AutoWorld() {
        Customers({CharacterId::Alex, CharacterId::Mia, CharacterId::Eli});
        watcher = &Add(std::make_unique<AutoMaxItemOrderGenerator>());
        watcher->orderSpawnDatas = {{PLATTER, 3}};
    }
    void Spawn(int copies) {
        for (int i = 0; i < copies; ++i) watcher->OnMaxItemSpawn(PLATTER);
    }
    // An item the watcher holds no count for reads as 0 here, the same as a count that has dropped
    // to zero.
    int Count() const { return watcher->CountOf(PLATTER) ? *watcher->CountOf(PLATTER) : 0; }
    const std::vector<OrderPlayerData>& Saved() { return Gameplay().ordersPlayerData.autoOrdersPlayerData.orderDatas[18]; }
    AutoMaxItemOrderGenerator* watcher = nullptr;
};

}  // namespace

TEST(AutoOrders, NCountedCopiesMakeOneOrderForNAndAServeMakesTheNextOnlyFromFurtherCopies) {
    struct Row {
        int copies;
        bool nextAfterServe;
    };
    // With 6 copies there is still one order until the serve; it uses 3, and the 3 left are enough
    // for the next order at once. With 4 copies 1 is left, short of 3, so nothing follows.
    for (const Row row : {Row{3, false}, Row{4, false}, Row{6, true}}) {
        SCOPED_TRACE(std::to_string(row.copies) + " copies");
        AutoWorld w;
        w.Start();
        w.Spawn(2);
        EXPECT_TRUE(w.manager->Orders().empty());
        w.Spawn(row.copies - 2);
        ASSERT_EQ(w.manager->Orders().size(), 1u);
        EXPECT_EQ(w.At(0)->OrderData().orderItems, std::vector<board::ItemId>(3, PLATTER));
        ASSERT_EQ(w.Saved().size(), 1u);

        ASSERT_TRUE(w.At(0)->OrderServe());
        EXPECT_EQ(w.Count(), row.copies - 3);
        EXPECT_EQ(w.manager->Orders().size(), row.nextAfterServe ? 1u : 0u);
        EXPECT_EQ(w.Saved().size(), row.nextAfterServe ? 1u : 0u);
    }
}

TEST(AutoOrders, ASaleLowersTheCountAndItsUndoMayMakeTheOrder) {
    AutoWorld w;
    w.Start();
    w.Spawn(3);
    ASSERT_TRUE(w.At(0)->OrderServe());
    w.Spawn(2);
    // The count goes 3, then 0 after the serve, 2, and 1 with this sale. The next copy makes it 2,
    // still short; the one after reaches 3 and brings the order.
    w.watcher->RemoveQuantity(PLATTER);  // one sold
    w.Spawn(1);
    EXPECT_TRUE(w.manager->Orders().empty());
    w.Spawn(1);  // the sale undone
    EXPECT_EQ(w.manager->Orders().size(), 1u);
}

TEST(AutoOrders, NoOrderIsMadeWhileAnotherOrderWantsTheItemOrTheGeneratorIsLocked) {
    {
        AutoWorld w;
        auto& stacks = w.Add(std::make_unique<OrderStacksOrderGenerator>());
        // This stack order already wants the platter, so it is the single order expected below.
        // The empty saved list shows that the watcher added none, although 5 copies exceed the 3
        // it asks for.
        stacks.stackOrdersDataSOs = {{1, 1, 0, 1000, {{0, CharacterId::Tom, {PLATTER}, {}}}}};
        w.Start();
        w.Spawn(5);
        EXPECT_EQ(w.manager->Orders().size(), 1u);
        EXPECT_TRUE(w.Saved().empty());
    }
    AutoWorld locked;
    locked.watcher->unlockAt = 5;
    // Recorded before Start so that the load meets it: a locked generator neither shows a saved
    // order nor counts the copies that come later.
    locked.Gameplay().ordersPlayerData.autoOrdersPlayerData.orderDatas[18].push_back(
        OrderPlayerData(CharacterId::Alex, {PLATTER}, {}));
    locked.Start();
    locked.Spawn(5);
    EXPECT_TRUE(locked.manager->Orders().empty());
    EXPECT_EQ(locked.Count(), 0);
}

// Two watched items of one category share its saved orders; they are shown once.
TEST(AutoOrders, SavedOrdersOfACategoryWatchedTwiceAreShownOnce) {
    AutoWorld w;
    w.watcher->orderSpawnDatas.push_back({Item(18, 7), 2});
    auto& saved = w.Gameplay().ordersPlayerData.autoOrdersPlayerData.orderDatas[18];
    saved.push_back(OrderPlayerData(CharacterId::Alex, {PLATTER, PLATTER, PLATTER}, {}));
    w.Start();
    EXPECT_EQ(w.manager->Orders().size(), 1u);
}

// Keys of the automatic orders are one series over all categories: a repeated key is given a new one at
// load, with a line, and each served order then takes its own record.
TEST(AutoOrders, ARepeatedKeyAcrossCategoriesIsGivenANewOneAtLoad) {
    support::ErrorLines log;
    AutoWorld w;
    w.watcher->orderSpawnDatas.push_back({Item(22, 8), 1});
    auto& saved = w.Gameplay().ordersPlayerData.autoOrdersPlayerData.orderDatas;
    saved[18].push_back(OrderPlayerData(CharacterId::Alex, {PLATTER}, {}));
    saved[22].push_back(OrderPlayerData(CharacterId::Mia, {Item(22, 8)}, {}));
    // The clash lies between two categories, so a check within one category's list would not find
    // it.
    saved[18].back().orderKey = saved[22].back().orderKey = 4;
    w.Start();
    EXPECT_TRUE(log.Has("two orders of the automatic orders have the key 4")) << log.Text();
    EXPECT_NE(saved[18].back().orderKey, saved[22].back().orderKey);
    ASSERT_EQ(w.manager->Orders().size(), 2u);
    // The second order shown is the one of category 22. Its serve has to empty that list and leave
    // the record of category 18 in place.
    ASSERT_TRUE(w.At(1)->OrderServe());
    EXPECT_EQ(saved[18].size(), 1u);
    EXPECT_TRUE(saved[22].empty());
}
