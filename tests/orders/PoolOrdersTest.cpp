#include <algorithm>
#include <limits>
#include <map>

#include <gtest/gtest.h>

#include "economy/RewardKinds.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/GameRandom.hpp"
#include "platform/Platform.hpp"
#include "support/FakeClock.hpp"
#include "orders/OrdersWorld.hpp"
#include "orders/OrderRewardMultiplierManager.hpp"
#include "orders/generators/PoolOrderGenerator.hpp"
#include "orders/generators/StackOrdersGenerator.hpp"

using namespace dunmere;
using namespace dunmere::orders;
using namespace dunmere::orders::fakes;

namespace {

PoolOrdersDataSO Pools(int shown, int backlog, int whenZero) {
    PoolOrdersDataSO data;
    data.maxDisplayedOrders = shown;
    data.maxStackedOrders = backlog;
    data.addOrderWhenZero = whenZero;
    data.pickNewOrderInterval = 0;  // no timed picks in these tests
    data.poolDistributionCapacity = 10;
    data.poolDistribution[1] = 100;
    for (int category : {16, 17, 18, 21}) data.poolOrders[1].push_back({0, CharacterId::None, {Item(category, 2)}});
    data.materialChestDatas = {{Item(110, 1), 1}};
    data.defaultMaterialChest = Item(110, 1);
    return data;
}

struct PoolWorld : OrdersWorld {
    explicit PoolWorld(PoolOrdersDataSO data, bool withCustomers = true) {
        if (withCustomers) Customers({CharacterId::Alex, CharacterId::Mia, CharacterId::Eli, CharacterId::Tom});
        pool = &Add(std::make_unique<PoolOrderGenerator>());
        pool->poolId = 1;
        pool->endXpPoints = 1000;
        pool->poolOrdersDataSO = std::move(data);
    }
    const PoolOrdersPlayerData& Record() { return *pool->Record(); }
    PoolOrderGenerator* pool = nullptr;
};

bool PaysChest(const BaseOrder& order) {
    const auto rewards = order.OrderData().GetRewards();
    return std::any_of(rewards.begin(), rewards.end(), [](const economy::RewardPtr& r) { return r->RewardType() == economy::RewardType::Item; });
}

}  // namespace

TEST(PoolOrders, ThePoolPatternFollowsTheSharesAndGivesTheShortfallToTheLargest) {
    struct Row {
        const char* name;
        int capacity;
        std::vector<std::pair<int, float>> shares;
        std::map<int, int> counts;
    };
    const std::vector<Row> rows = {
        {"even", 10, {{1, 50}, {2, 30}, {3, 20}}, {{1, 5}, {2, 3}, {3, 2}}},
        {"thirds", 10, {{1, 33.3f}, {2, 33.3f}, {3, 33.4f}}, {{1, 3}, {2, 3}, {3, 4}}},
        {"short", 7, {{1, 10}, {2, 10}}, {{1, 1}, {2, 1}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PoolOrderGenerator generator;
        generator.poolOrdersDataSO.poolDistributionCapacity = row.capacity;
        for (const auto& [pool, share] : row.shares) generator.poolOrdersDataSO.poolDistribution[pool] = share;
        std::map<int, int> counts;
        for (int pool : generator.GeneratePoolDistributionPattern()) ++counts[pool];
        EXPECT_EQ(counts, row.counts);
    }
}

// The pools' patterns are drawn from the game's generator: one seed shows the same orders again.
TEST(PoolOrders, OneSeedDrawsTheSameOrdersAgain) {
    const auto drawn = [](uint32_t seed) {
        frame::GameRandom::Seed(seed);
        PoolOrdersDataSO data = Pools(3, 5, 3);
        data.poolDistribution[1] = 50;
        data.poolDistribution[2] = 50;
        for (int category : {16, 17, 18, 21}) data.poolOrders[2].push_back({0, CharacterId::None, {Item(category, 3)}});
        PoolWorld w(std::move(data));
        w.Start();
        std::vector<std::vector<board::ItemId>> items;
        for (const auto& order : w.manager->Orders()) items.push_back(order->OrderData().orderItems);
        for (const auto& record : w.Record().stackedOrders) items.push_back(record.orderItems);
        return items;
    };
    for (uint32_t seed : {1u, 7u, 90210u}) {
        const auto first = drawn(seed);
        EXPECT_EQ(first.size(), 3u) << seed;
        EXPECT_EQ(drawn(seed), first) << seed;
    }
}

TEST(PoolOrders, CoinsDoubleWithEachTierTimesTheCategoryMultiplierRoundedHalfToEven) {
    PoolOrderGenerator generator;
    generator.poolOrdersDataSO.poolCategoryMultipliers = {{16, 1.5f}, {17, 0.5f}, {18, 1.25f}};
    struct Row {
        std::vector<board::ItemId> items;
        int coins;
    };
    for (const Row& row : std::vector<Row>{{{Item(16, 3), Item(21, 1)}, 7},  // 4 x 1.5 + 1
                                           {{Item(17, 4)}, 4},                // 8 x 0.5
                                           {{Item(18, 2)}, 2},                // 2.5 goes to 2
                                           {{Item(16, 2), Item(16, 1)}, 4}})  // 3 + 1.5 = 4.5 goes to 4
        EXPECT_EQ(generator.CoinReward(row.items), row.coins) << row.items.size() << " items, first tier " << row.items[0].tier;
}

// A tier far up its chain prices beyond an integer: the coins and the XP stop at the reward's range.
TEST(PoolOrders, CoinsAndXpOfAVeryHighTierStopAtTheRewardsRange) {
    constexpr int top = std::numeric_limits<int>::max();
    PoolOrderGenerator generator;
    struct Row {
        std::vector<board::ItemId> items;
        int coins, xp;
    };
    for (const Row& row : std::vector<Row>{{{Item(16, 31)}, 1 << 30, 31},
                                           {{Item(16, 32)}, top, 32},
                                           {{Item(16, 40)}, top, 40},
                                           {{Item(16, top), Item(17, top)}, top, top}}) {
        SCOPED_TRACE(row.items.back().tier);
        EXPECT_EQ(generator.CoinReward(row.items), row.coins);
        const auto xp = OrderRewardMultiplierManager::OrderXpReward(row.items);
        ASSERT_NE(xp, nullptr);
        EXPECT_EQ(xp->Quantity(), row.xp);
    }
}

TEST(PoolOrders, AFirstStartShowsItsOrdersAndOnlyOneShownOrderAtATimePaysAMaterialChest) {
    PoolWorld w(Pools(3, 5, 3));
    const auto chests = [&] {
        return std::count_if(w.manager->Orders().begin(), w.manager->Orders().end(), [](const OrderPtr& o) { return PaysChest(*o); });
    };
    w.Start();
    ASSERT_EQ(w.manager->Orders().size(), 3u);
    EXPECT_TRUE(w.Record().stackedOrders.empty());
    EXPECT_EQ(chests(), 1);
    // Every shown order took its own customer.
    EXPECT_EQ(w.manager->RemainingCustomers().size(), 1u);

    // All three served: the refilled strip again holds one chest.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.At(0)->OrderServe());
    ASSERT_EQ(w.manager->Orders().size(), 3u);
    EXPECT_EQ(chests(), 1);
}

TEST(PoolOrders, ServingTheLastShownOrderWithAnEmptyBacklogRefillsAndShowsAtOnce) {
    PoolWorld w(Pools(2, 5, 3));
    w.Start();
    ASSERT_EQ(w.manager->Orders().size(), 2u);
    ASSERT_TRUE(w.At(0)->OrderServe());
    EXPECT_EQ(w.manager->Orders().size(), 1u);
    ASSERT_TRUE(w.At(0)->OrderServe());
    // Both lists were empty: three go into the backlog, two of them are shown.
    EXPECT_EQ(w.manager->Orders().size(), 2u);
    EXPECT_EQ(w.Record().activeOrders.size(), 2u);
    EXPECT_EQ(w.Record().stackedOrders.size(), 1u);
}

// Each shown order has its own record, even without a customer to tell them apart.
TEST(PoolOrders, OrdersWithoutCustomersServedInEitherOrderLeaveTheSaveEqualToTheStrip) {
    for (size_t servedFirst : {0u, 1u}) {
        SCOPED_TRACE(servedFirst);
        PoolWorld w(Pools(2, 2, 0), false);
        w.Start();
        ASSERT_EQ(w.manager->Orders().size(), 2u);
        ASSERT_EQ(w.At(0)->OrderData().characterId, CharacterId::None);
        const OrderPtr other = w.At(1 - servedFirst);
        ASSERT_TRUE(w.At(servedFirst)->OrderServe());
        EXPECT_EQ(probe::SavedOrders(frame::DataManager::PlayerData()), probe::Shown());
        ASSERT_EQ(w.Record().activeOrders.size(), 1u);
        EXPECT_EQ(w.Record().activeOrders[0].orderItems, other->OrderData().orderItems);
    }
}

// While the board is shown, the backlog grows by one order per interval until it is full; a full backlog
// keeps its last pick time and tries again every minute.
TEST(PoolOrders, TheTimerAddsOneBacklogOrderPerIntervalUpToTheLimit) {
    auto clock = std::make_shared<support::FakeClock>();
    platform::Platform::SetClock(clock);
    frame::TimeManager::ResetClockForTests();
    {
        PoolOrdersDataSO data = Pools(2, 2, 0);
        data.pickNewOrderInterval = 5;
        PoolWorld w(std::move(data));
        w.Start();
        ASSERT_TRUE(w.Record().stackedOrders.empty());
        const auto minutes = [&](double m) {
            clock->Advance(platform::TimeSpan::FromMinutes(m));
            w.Step(int(m * 60 * 60));  // the board's frames over the same time
        };
        minutes(4);
        EXPECT_TRUE(w.Record().stackedOrders.empty());
        minutes(1.5);
        EXPECT_EQ(w.Record().stackedOrders.size(), 1u);
        minutes(5);
        EXPECT_EQ(w.Record().stackedOrders.size(), 2u);
        const platform::DateTime lastPick = w.Record().lastPickedTime;
        minutes(11);
        EXPECT_EQ(w.Record().stackedOrders.size(), 2u);
        EXPECT_EQ(w.Record().lastPickedTime, lastPick);
        // The timer only fills the backlog: the strip still shows what it showed.
        EXPECT_EQ(w.manager->Orders().size(), 2u);
    }
    platform::Platform::Reset();
    frame::TimeManager::ResetClockForTests();
}

// A record saved before a pool lost definitions names indexes that are gone: they are skipped, never read.
TEST(PoolOrders, ASavedPatternNamingDefinitionsThatAreGoneIsSkipped) {
    PoolWorld w(Pools(2, 2, 2));
    PoolOrdersPlayerData saved;
    saved.poolDistributionPattern = {1, 1};
    saved.poolOrderPattern[1] = {9, -2, 3};
    w.Gameplay().poolOrdersPlayerData[1] = std::move(saved);
    w.Start();
    ASSERT_EQ(w.manager->Orders().size(), 2u);
    EXPECT_EQ(w.At(0)->OrderData().orderItems, std::vector<board::ItemId>{Item(21, 2)});
}

// A definition's own customer who has an order showing elsewhere waits in the backlog; the next order is
// shown in its place, and the waiting one follows when that customer's other order is served.
TEST(PoolOrders, AnOrderWhoseOwnCustomerHasAnOrderShowingWaitsInTheBacklog) {
    PoolOrdersDataSO data = Pools(1, 3, 0);
    data.poolOrders[1] = {{0, CharacterId::Tom, {Item(16, 2)}}};
    PoolWorld w(std::move(data));
    PoolOrdersPlayerData saved;
    saved.stackedOrders = {OrderPlayerData(CharacterId::Tom, {Item(16, 2)}, {}), OrderPlayerData(CharacterId::None, {Item(17, 2)}, {})};
    w.Gameplay().poolOrdersPlayerData[1] = std::move(saved);
    auto& stacks = w.Add(std::make_unique<OrderStacksOrderGenerator>());
    stacks.stackOrdersDataSOs = {{1, 1, 0, 1000, {{0, CharacterId::Tom, {Item(21, 1)}, {}}}}};
    // The stack starts first, so Tom has a stack order before the pool shows its backlog.
    std::swap(w.manager->orderGenerators[0], w.manager->orderGenerators[1]);
    w.Start();
    ASSERT_EQ(w.manager->Orders().size(), 2u);
    ASSERT_NE(w.Wanting({Item(17, 2)}), nullptr);
    EXPECT_EQ(w.Wanting({Item(16, 2)}), nullptr);
    ASSERT_TRUE(w.Wanting({Item(21, 1)})->OrderServe());
    ASSERT_TRUE(w.Wanting({Item(17, 2)})->OrderServe());
    ASSERT_NE(w.Wanting({Item(16, 2)}), nullptr);
    EXPECT_EQ(w.Wanting({Item(16, 2)})->OrderData().characterId, CharacterId::Tom);
}
