/*
 * Orders made from plain item lists are given board counts, and the results are read at each level
 * they reach: the order's item flags, its state, its listeners and the strip of cards. The model
 * tests call an order directly, the first strip test sorts by hand, and the second sends one count
 * through the manager and expects the sort to follow. The last test boots the whole game, because
 * it needs a real holder and scroll view. Sequence matters throughout, since an order keeps its
 * flags and state from one count to the next.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "orders/OrdersWorld.hpp"
#include "orders/ui/BaseOrderView.hpp"
#include "orders/ui/GameOrderViews.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/Transform.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using namespace dunmere::orders;
using namespace dunmere::orders::fakes;

namespace {

// The least an order needs to be created. The empty AfterServe means that serving one sets off
// nothing further.
class TestOrder : public BaseOrder {
public:
    using BaseOrder::BaseOrder;
    // The return type needs its namespace because, inside the class, the method's own name hides
    // the enum's.
    orders::OrderType OrderType() const override { return OrderType::PoolOrder; }

protected:
    void AfterServe() override {}
};

OrderPtr Make(std::vector<board::ItemId> items) {
    auto data = std::make_shared<PoolOrderData>();
    data->orderItems = std::move(items);
    return std::make_shared<TestOrder>(std::move(data));
}

// The two differ in category as well as tier, so a count of one can never ready the other.
const board::ItemId BREAD = Item(16, 3), FISH = Item(18, 2);

}  // namespace

// The board's count of an item, as it changes, through the order's flags, state and listeners.
TEST(OrderModel, BoardCountsSetTheFirstCopiesReadyAndTheStateFollows) {
    OrdersWorld w;  // for the strip calls the checks make
    const OrderPtr order = Make({BREAD, FISH, BREAD});
    std::vector<bool> heard;
    order->OnOrderReady().Register("test", [&](bool ready) { heard.push_back(ready); });
    struct Step {
        board::ItemId item;
        int count;
        bool answer;
        std::vector<bool> flags;
        OrderState state;
        std::vector<bool> heard;
    };
    // One order lives through all the rows, so each row starts from what the last one left, and
    // the heard list is cumulative. Three breads ready both wanted copies and the surplus is
    // ignored. Going back to one bread keeps the first copy and clears the second, and that single
    // call is heard twice. An unwanted item answers false even while the order is fully ready.
    const std::vector<Step> steps = {
        {FISH, 0, false, {false, false, false}, OrderState::None, {}},
        {BREAD, 1, true, {true, false, false}, OrderState::RecentlyPartiallyComplete, {false}},
        {FISH, 1, true, {true, true, false}, OrderState::RecentlyPartiallyComplete, {false}},
        {BREAD, 3, true, {true, true, true}, OrderState::RecentlyFullyComplete, {false, true}},
        {Item(21, 1), 4, false, {true, true, true}, OrderState::RecentlyFullyComplete, {false, true}},
        {BREAD, 1, true, {true, true, false}, OrderState::RecentlyPartiallyComplete, {false, true, false, false}},
        {BREAD, 0, false, {false, true, false}, OrderState::RecentlyPartiallyComplete, {false, true, false, false}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        // The call answers and also updates the order, so it has to run before the flags, state
        // and listener calls are read.
        EXPECT_EQ(order->IsItemAvailable(s.item, s.count), s.answer);
        std::vector<bool> flags;
        for (const auto& item : order->OrderItems()) flags.push_back(item.isItemReady);
        EXPECT_EQ(flags, s.flags);
        EXPECT_EQ(order->OrderState(), s.state);
        EXPECT_EQ(heard, s.heard);
    }
}

TEST(OrderModel, AReadyOrderAskedAgainIsFullyComplete) {
    OrdersWorld w;
    const OrderPtr order = Make({FISH});
    order->IsItemAvailable(FISH, 1);
    EXPECT_EQ(order->OrderState(), OrderState::RecentlyFullyComplete);
    // Asking is what moves the state on, so the state is checked on both sides of this call.
    EXPECT_TRUE(order->IsReadyToServe());
    EXPECT_EQ(order->OrderState(), OrderState::FullyComplete);
}

TEST(OrderStrip, CardsAreSortedByStateHighestFirstKeepingTheOrderOfEqualOnes) {
    OrdersWorld w;
    engine::GameObject* strip = engine::ui::CreateUIObject(&w.manager->gameObject(), "Strip");
    auto& views = strip->AddComponent<ui::GameOrderViews>();
    // States 1, 5, 3, 5 from the board counts: none, all, some, all.
    const std::vector<std::pair<std::vector<board::ItemId>, int>> made = {{{BREAD}, 0}, {{FISH}, 1}, {{BREAD, FISH}, 1}, {{FISH, FISH}, 2}};
    std::vector<ui::BaseOrderView*> cards;
    for (const auto& [items, count] : made) {
        OrderPtr order = Make(items);
        // A count of 1 comes first so that the bread order has been ready once. A fresh order
        // given 0 would stay at None, while one that loses its item drops to Incomplete, the state
        // this test wants at the bottom.
        order->IsItemAvailable(items.back(), 1);
        order->IsItemAvailable(items.back(), count);
        auto* card = &engine::ui::CreateUIObject(strip, "Card")->AddComponent<ui::BaseOrderView>();
        card->Init(order);
        views.AddOrderView(*card);
        cards.push_back(card);
    }
    // Guards the setup: without a card in the lowest state the sort below would prove less.
    ASSERT_EQ(cards[0]->Order()->OrderState(), OrderState::Incomplete);
    views.ArrangeOrders(false);
    std::vector<ui::BaseOrderView*> sorted;
    for (const auto& v : views.OrderViews()) sorted.push_back(v.Get());
    // Cards 1 and 3 share the highest state and keep the sequence they were added in, so the sort
    // has to be stable.
    EXPECT_EQ(sorted, (std::vector<ui::BaseOrderView*>{cards[1], cards[3], cards[2], cards[0]}));
    // The strip's list and the cards' places under their parent are separate things, and both must
    // agree.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sorted[size_t(i)]->gameObject().GetSiblingIndex(), i);
}

// A count that several open orders want reaches them all through the manager, and the strip ends sorted
// with each order the count made ready ahead of the others, every card at its place among its siblings.
TEST(OrderStrip, ACountSeveralOrdersWantLeavesTheStripSortedWithTheReadyOnesFirst) {
    OrdersWorld w;
    engine::GameObject* strip = engine::ui::CreateUIObject(&w.manager->gameObject(), "Strip");
    auto& views = strip->AddComponent<ui::GameOrderViews>();
    // The manager reaches the strip through this link. Nothing here calls ArrangeOrders, so the
    // sorting has to come from the count itself.
    w.manager->gameOrderViews = &views;
    const std::vector<std::vector<board::ItemId>> wanted = {{BREAD}, {FISH}, {BREAD, FISH}, {FISH}, {FISH, FISH, FISH}};
    std::vector<ui::BaseOrderView*> cards;
    for (const auto& items : wanted) {
        OrderPtr order = Make(items);
        auto* card = &engine::ui::CreateUIObject(strip, "Card")->AddComponent<ui::BaseOrderView>();
        card->Init(order);
        views.AddOrderView(*card);
        w.manager->AddOrder(order);
        cards.push_back(card);
    }
    // Each order is offered the full count of 2; it is not shared out. Both single-fish orders
    // become ready, the bread and fish order gets its fish, and the order for three fish gets two
    // of them.
    w.manager->IsItemAvailable(FISH, 2);
    std::vector<ui::BaseOrderView*> sorted;
    for (const auto& v : views.OrderViews()) sorted.push_back(v.Get());
    // Ready (FISH alone, twice), then partly ready (BREAD and FISH, three FISH), then the untouched BREAD.
    EXPECT_EQ(sorted, (std::vector<ui::BaseOrderView*>{cards[1], cards[3], cards[2], cards[4], cards[0]}));
    for (size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i]->gameObject().GetSiblingIndex(), int(i));
}

// On the board screen: a live event's icon joins the holder beside the strip as it was placed, and the
// tutorial's snap centres a card and then goes on.
TEST(OrderStrip, EventIconsJoinTheHolderAndASnapCentresTheCardThenGoesOn) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    game.Step(30);
    ui::GameOrderViews& strip = *OrderManager::Instance()->gameOrderViews.Get();
    engine::GameObject* icon = engine::ui::CreateUIObject(&strip.gameObject(), "EventIcon");
    // A scale other than 1 shows whether joining the holder changes it.
    icon->transform().localScale = {0.5f, 0.5f, 1};
    strip.AddEventIcon(icon->transform());
    EXPECT_EQ(icon->parent(), strip.eventIconParent.Get());
    EXPECT_EQ(icon->transform().localScale, (engine::Vec3{0.5f, 0.5f, 1}));

    ASSERT_GE(strip.OrderViews().size(), 3u);
    auto* last = strip.OrderViews().back().Get();
    bool snapped = false;
    // The callback writes to a local by reference, so the frames that may run it are stepped while
    // that local is still in scope.
    strip.SnapToTansform(*engine::ui::RectTransform::Of(last->gameObject()), 0.5f, [&] { snapped = true; });
    game.Step(45);
    EXPECT_TRUE(snapped);
    // The last card of at least three is the target, so centring it must move the scroll position
    // away from 0.
    EXPECT_GT(strip.scrollRect.Get()->horizontalNormalizedPosition(), 0.f);
}
