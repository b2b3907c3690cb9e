#include <algorithm>

#include <gtest/gtest.h>

#include "board/BoardManager.hpp"
#include "board/ui/RewardStackView.hpp"
#include "engine/Input.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "orders/ServableItemHandler.hpp"
#include "orders/TaskEngine.hpp"
#include "orders/OrderBoard.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using namespace dunmere::orders;
using board::ItemId;
using probe::FLOUR;
using probe::FROM;
using probe::TO;

namespace {

// A first start whose saved multiplier is already 1.5, so the cost-table order shows it.
void StartWithMultiplier(support::GameHarness& game) {
    frame::PlayerData data;
    data.rewardMultiplierData = frame::OrderRewardMultiplierData{1.5f, 1.f};
    game.store().SetString(frame::PrefsConstant::PlayerData, data.ToJson());
}

void MakeFlour(support::GameHarness& game) { probe::Drag(game, probe::CellPoint(FROM), probe::CellPoint(TO)); }

engine::GameObject& ServeButton(ui::BaseOrderView& card) { return card._serveButton.Get()->gameObject(); }

}  // namespace

// The whole serve as the player does it: merge, the card offers the serve, one tap pays once.
TEST(ServeThroughPointer, MergingTheWantedItemAndTappingServePaysOnceAndFreesTheCustomer) {
    support::TempDir dir;
    probe::OrderList shownAfterServe;
    {
        support::GameHarness game({.dataDir = dir.Path()});
        StartWithMultiplier(game);
        ASSERT_TRUE(board::probe::BootToSampleBoard(game, FROM));
        // The first customer of the designers' stack (a pool may want flour too, at its own price).
        ui::BaseOrderView* card = probe::CardWanting({FLOUR}, OrderType::MaterialStackOrder);
        ASSERT_NE(card, nullptr);
        const engine::Ref<ui::BaseOrderView> cardRef(card);
        EXPECT_FALSE(ServeButton(*card).activeSelf());
        const CharacterId customer = card->Order()->OrderData().characterId;
        std::vector<std::vector<ItemId>> served;
        TaskEngine::Instance()->RegisterAction(TaskId::ServeOrder, nullptr, "test", [&](const BaseTaskTriggerData& data) {
            if (auto* serve = dynamic_cast<const OrderServeTaskTriggerData*>(&data)) served.push_back(*serve->orderItems);
        });

        MakeFlour(game);
        ASSERT_TRUE(ServeButton(*card).activeSelf());
        EXPECT_TRUE(board::BoardManager::Instance()->GetCell(TO)->orderStateRenderer.Get()->gameObject().activeSelf());
        const int coins = probe::Coins(), xp = probe::TotalXp();
        const OrderPtr order = card->Order();

        game.Tap(ServeButton(*card));
        game.Step();
        // While the items fly, nothing else on the strip can be served and the reward stack waits.
        const auto interactable = [] {
            std::vector<bool> states;
            for (const auto& view : probe::Orders().gameOrderViews.Get()->OrderViews())
                states.push_back(view.Get()->_serveButton.Get()->interactable);
            auto* stack = board::ui::RewardStackView::Current();
            states.push_back(!stack || stack->RewardStackButton.Get()->interactable);
            return states;
        };
        EXPECT_EQ(interactable(), std::vector<bool>(interactable().size(), false));
        // Cost table 8 coins and 2 XP for one flour, both at 1.5.
        EXPECT_EQ(probe::Coins(), coins + 12);
        EXPECT_EQ(probe::TotalXp(), xp + 3);
        EXPECT_TRUE(order->IsServed());
        EXPECT_EQ(served, std::vector<std::vector<ItemId>>{{FLOUR}});
        const auto& queue = probe::Orders().RemainingCustomers();
        EXPECT_NE(std::find(queue.begin(), queue.end(), customer), queue.end());

        // A second press (a double tap, or the tutorial pressing too) pays nothing.
        EXPECT_FALSE(card->OnServe());
        game.Tap(ServeButton(*card));
        game.Step(150);
        EXPECT_EQ(probe::Coins(), coins + 12);
        EXPECT_EQ(served.size(), 1u);
        EXPECT_TRUE(board::BoardManager::Instance()->GetCell(TO)->IsEmpty());
        EXPECT_EQ(board::probe::SavedRecord(game, TO), "");
        EXPECT_EQ(cardRef.Get(), nullptr);
        EXPECT_EQ(interactable(), std::vector<bool>(interactable().size(), true));

        shownAfterServe = probe::Sorted(probe::Shown());
        EXPECT_EQ(probe::Sorted(probe::SavedOrders(probe::Saved(game))), shownAfterServe);
    }
    support::GameHarness restarted({.dataDir = dir.Path()});
    ASSERT_TRUE(restarted.BootToBoard());
    restarted.Step(10);
    EXPECT_EQ(probe::Sorted(probe::Shown()), shownAfterServe);
}

// The card said ready, but the wanted copy is no longer there to take: nothing is paid or removed.
TEST(ServeThroughPointer, AServeWhoseItemIsGoneAbortsBeforePaying) {
    support::GameHarness game;
    ASSERT_TRUE(board::probe::BootToSampleBoard(game, FROM));
    ui::BaseOrderView* card = probe::CardWanting({FLOUR});
    ASSERT_NE(card, nullptr);
    MakeFlour(game);
    ASSERT_TRUE(ServeButton(*card).activeSelf());
    const int coins = probe::Coins();
    const size_t open = probe::Orders().Orders().size();
    // The registry hands the flour out without the orders hearing of it.
    ASSERT_NE(ServableItemHandler::Instance()->OnItemServe(FLOUR), nullptr);

    game.Tap(ServeButton(*card));
    game.Step(30);
    EXPECT_EQ(probe::Coins(), coins);
    EXPECT_FALSE(card->Order()->IsServed());
    EXPECT_EQ(probe::Orders().Orders().size(), open);
    EXPECT_NE(board::BoardManager::Instance()->GetCell(TO)->baseItem(), nullptr);
}
