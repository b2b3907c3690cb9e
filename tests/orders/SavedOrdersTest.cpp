// Orders coming back from a saved game on the real board screen: older saves, damaged records and the
// strip as the player left it.
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "orders/OrderBoard.hpp"
#include "support/ErrorLines.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using namespace dunmere::orders;
using board::ItemId;
using probe::FLOUR;

namespace {

const ItemId FISH{18, 2}, BREAD{16, 3}, SALAD{21, 2}, JUICE{17, 2};

economy::PrefsRewardData Coins(int quantity) { return {economy::RewardType::Currency, 4, 0, quantity}; }

OrderPlayerData Order(CharacterId customer, std::vector<ItemId> items, int coins = 10) {
    OrderPlayerData record;
    record.characterId = customer;
    record.orderItems = std::move(items);
    if (coins > 0) record.rewardDatas = {Coins(coins)};
    return record;
}

// A game saved while the designers' first stack showed Tom's flour and Mia's fish (the next definition
// is Eli's bread) and the first pool showed Alex's salad and Emma's juice.
frame::PlayerData SavedGame(support::GameHarness& game) {
    frame::PlayerData data;
    auto& gameplay = data.gameplayData;
    gameplay.ordersPlayerData.stackOrdersPlayerData.stackOrdersData[1] =
        StackOrderPlayerData{1, 2, {Order(CharacterId::Tom, {FLOUR}, 8), Order(CharacterId::Mia, {FISH})}};
    PoolOrdersPlayerData pool;
    pool.lastPickedTime = game.clock().UtcNow();
    pool.activeOrders = {Order(CharacterId::Alex, {SALAD}, 30), Order(CharacterId::Emma, {JUICE}, 31)};
    gameplay.poolOrdersPlayerData[1] = std::move(pool);
    return data;
}

void Store(support::GameHarness& game, const frame::PlayerData& data) {
    game.store().SetString(frame::PrefsConstant::PlayerData, data.ToJson());
}

// The cards as the strip shows them, left to right.
probe::OrderList Strip() {
    probe::OrderList cards;
    for (const auto& view : probe::Orders().gameOrderViews.Get()->OrderViews())
        if (auto* card = view.Get(); card && card->Order() && !card->Order()->IsServed())
            cards.push_back(probe::Describe(card->Order()->OrderData().characterId, card->Order()->OrderData().orderItems));
    return cards;
}

// The customers shown on more than one card.
std::vector<CharacterId> Twice() {
    std::map<CharacterId, int> cards;
    for (const auto& order : probe::Orders().Orders()) ++cards[order->OrderData().characterId];
    std::vector<CharacterId> twice;
    for (const auto& [customer, count] : cards)
        if (customer != CharacterId::None && count > 1) twice.push_back(customer);
    return twice;
}

// Makes the flour from the sample board's wheat and serves the card of the kind that wants it.
void ServeFlour(support::GameHarness& game, OrderType kind) {
    probe::Drag(game, probe::CellPoint(probe::FROM), probe::CellPoint(probe::TO));
    game.Step(40);  // the strip scrolls to the ready cards
    ui::BaseOrderView* card = probe::CardWanting({FLOUR}, kind);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->_serveButton.Get()->gameObject().activeSelf());
    const OrderPtr order = card->Order();
    // The first card is tapped as the player does; a later one may stand beyond the window's edge, and
    // its button is pressed.
    if (probe::Orders().gameOrderViews.Get()->OrderViews().front().Get() == card)
        game.Tap(card->_serveButton.Get()->gameObject());
    else
        card->OnServeButtonClick();
    game.Step(150);
    ASSERT_TRUE(order->IsServed());
}

StackOrderPlayerData SavedStack(support::GameHarness& game) {
    return probe::Saved(game).gameplayData.ordersPlayerData.stackOrdersPlayerData.stackOrdersData.at(1);
}

}  // namespace

// A saved index outside the stack is repaired at load: the serve brings the next definition up, and the
// stack keeps its orders.
TEST(SavedOrders, AStackSavedAtAnIndexOutsideItselfGoesOnAfterItsOpenOrders) {
    for (int savedIndex : {-5, 40}) {
        SCOPED_TRACE(savedIndex);
        support::ErrorLines log;
        support::GameHarness game;
        frame::PlayerData data = SavedGame(game);
        data.gameplayData.ordersPlayerData.stackOrdersPlayerData.stackOrdersData[1].nextOrderIndex = savedIndex;
        Store(game, data);
        ASSERT_TRUE(board::probe::BootToSampleBoard(game, probe::FROM));
        EXPECT_TRUE(log.Has("stack 1 was saved at definition " + std::to_string(savedIndex))) << log.Text();
        ServeFlour(game, OrderType::MaterialStackOrder);
        const StackOrderPlayerData stack = SavedStack(game);
        EXPECT_EQ(stack.nextOrderIndex, 3);
        probe::OrderList open;
        for (const auto& record : stack.orderDatas) open.push_back(probe::Describe(record.characterId, record.orderItems));
        EXPECT_EQ(open, (probe::OrderList{probe::Describe(CharacterId::Mia, {FISH}), probe::Describe(CharacterId::Eli, {BREAD})}));
        EXPECT_NE(probe::CardWanting({BREAD}, OrderType::MaterialStackOrder), nullptr);
    }
}

// An older save has no keys: the pool's shown order and its backlog order must not share one, or serving
// the one takes the other's record (the served order pays again after a restart, the other is lost).
TEST(SavedOrders, KeysGivenToAnOlderPoolSaveTellItsOrdersApartThroughAServeAndARestart) {
    support::TempDir dir;
    const probe::OrderList fishOrder{probe::Describe(CharacterId::Alex, {FISH})};
    {
        support::GameHarness game({.dataDir = dir.Path()});
        frame::PlayerData data = SavedGame(game);
        auto& pool = data.gameplayData.poolOrdersPlayerData[1];
        pool.activeOrders = {Order(CharacterId::Alex, {FISH}, 77)};
        pool.stackedOrders = {Order(CharacterId::None, {FLOUR}, 0)};
        Store(game, data);
        ASSERT_TRUE(board::probe::BootToSampleBoard(game, probe::FROM));
        ServeFlour(game, OrderType::PoolOrder);
        const auto saved = probe::Saved(game).gameplayData.poolOrdersPlayerData.at(1).activeOrders;
        ASSERT_EQ(saved.size(), 1u) << ::testing::PrintToString(probe::SavedOrders(probe::Saved(game)));
        EXPECT_EQ(saved[0].orderItems, std::vector<ItemId>{FISH});
        EXPECT_EQ(saved[0].rewardDatas, std::vector<economy::PrefsRewardData>{Coins(77)});
    }
    support::GameHarness restarted({.dataDir = dir.Path()});
    ASSERT_TRUE(restarted.BootToBoard());
    restarted.Step(10);
    EXPECT_NE(probe::CardWanting({FISH}, OrderType::PoolOrder), nullptr);
    EXPECT_EQ(probe::CardWanting({FLOUR}, OrderType::PoolOrder), nullptr);
}

// A saved order that cannot be shown is kept aside with a line naming it, in the pool and in the stack,
// and its place goes to a new order; it never shows as a card.
TEST(SavedOrders, AnOrderThatCannotBeShownIsKeptAsideAndItsPlaceGoesToANewOrder) {
    struct Row {
        const char* name;
        OrderPlayerData bad;
        const char* logged;
    };
    const std::vector<Row> rows = {
        {"no items", Order(CharacterId::Lucas, {}, 500), "wants no item"},
        {"unknown item", Order(CharacterId::Lucas, {{999, 1}}, 500), "catalogue does not know the items 999_1"},
        {"tier outside the chain", Order(CharacterId::Lucas, {{16, 40}}, 500), "outside their chain: 16_40"},
        {"unknown customer", Order(CharacterId(77), {FISH}, 500), "does not know the customer 77"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        support::ErrorLines log;
        support::GameHarness game;
        frame::PlayerData data = SavedGame(game);
        data.gameplayData.ordersPlayerData.stackOrdersPlayerData.stackOrdersData[1].orderDatas[1] = row.bad;
        data.gameplayData.poolOrdersPlayerData[1].activeOrders[1] = row.bad;
        Store(game, data);
        ASSERT_TRUE(board::probe::BootToSampleBoard(game, probe::FROM));
        for (const char* where : {"stack 1 keeps aside", "pool 1 (shown) keeps aside"})
            EXPECT_TRUE(log.Has(where) && log.Has(row.logged)) << where << "\n" << log.Text();
        const probe::OrderList badOne{probe::Describe(row.bad.characterId, row.bad.orderItems)};
        for (const auto& card : Strip()) EXPECT_NE(card, badOne[0]);
        // The stack's next definition and a new pool order took the two places.
        EXPECT_NE(probe::CardWanting({BREAD}, OrderType::MaterialStackOrder), nullptr);
        const auto saved = probe::Saved(game);
        EXPECT_EQ(saved.gameplayData.poolOrdersPlayerData.at(1).activeOrders.size(), 2u);
        EXPECT_EQ(saved.gameplayData.ordersPlayerData.stackOrdersPlayerData.stackOrdersData.at(1).orderDatas.size(), 2u);
        ASSERT_EQ(saved.gameplayData.ordersPlayerData.keptAsideOrders.size(), 2u);
        const OrderPlayerData& kept = saved.gameplayData.ordersPlayerData.keptAsideOrders[0].order;
        EXPECT_EQ(probe::Describe(kept.characterId, kept.orderItems), badOne[0]);
        EXPECT_EQ(kept.rewardDatas, row.bad.rewardDatas);
        EXPECT_EQ(probe::SavedOrders(saved).size(), Strip().size());
    }
}

// On a first start the stack's own customers are not given pool orders too; after a serve the stack's next
// definition, whose customer has a pool order, waits rather than show that customer twice.
TEST(SavedOrders, NoCustomerHasTwoCardsOnTheStrip) {
    support::TempDir dir;
    {
        support::GameHarness game({.dataDir = dir.Path()});
        ASSERT_TRUE(board::probe::BootToSampleBoard(game, probe::FROM));
        EXPECT_EQ(Twice(), std::vector<CharacterId>{}) << ::testing::PrintToString(Strip());
        ServeFlour(game, OrderType::MaterialStackOrder);
        EXPECT_EQ(Twice(), std::vector<CharacterId>{}) << ::testing::PrintToString(Strip());
    }
    support::GameHarness restarted({.dataDir = dir.Path()});
    ASSERT_TRUE(restarted.BootToBoard());
    restarted.Step(30);
    EXPECT_EQ(Twice(), std::vector<CharacterId>{}) << ::testing::PrintToString(Strip());
}

// A serve puts the stack's next order at the end of the strip; after a restart it is still there, not
// beside its stack's other order.
TEST(SavedOrders, TheStripComesBackInTheOrderThePlayerLeftIt) {
    support::TempDir dir;
    probe::OrderList before;
    {
        support::GameHarness game({.dataDir = dir.Path()});
        Store(game, SavedGame(game));
        ASSERT_TRUE(board::probe::BootToSampleBoard(game, probe::FROM));
        ServeFlour(game, OrderType::MaterialStackOrder);
        before = Strip();
        ASSERT_EQ(before.size(), 4u);
        EXPECT_EQ(before.back(), probe::Describe(CharacterId::Eli, {BREAD}));
    }
    support::GameHarness restarted({.dataDir = dir.Path()});
    ASSERT_TRUE(restarted.BootToBoard());
    restarted.Step(60);
    EXPECT_EQ(Strip(), before);
}
