/*
 * Whole games are booted on a temporary data directory, and the order card, the board cell and the
 * save are checked against each other. Both tests run a first game in its own block, so that it is
 * destroyed before a second one starts on the same directory and has to rely on what was saved.
 * The first test moves one wanted item through the board's actions, the second moves the clock
 * between the two games.
 */
#include <functional>

#include <gtest/gtest.h>

#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/storage/StorageManager.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/InternetManager.hpp"
#include "frame/TimeManager.hpp"
#include "orders/OrderBoard.hpp"
#include "orders/generators/PoolOrderGenerator.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using namespace dunmere::orders;
using probe::CellPoint;
using probe::Drag;
using probe::FLOUR;
using probe::FROM;
using probe::TO;

namespace {

// Returns the first flour that is both servable and active, or null when there is none, as after a
// sale. An item still listed with its object switched off does not count.
board::BaseItem* FlourOnBoard() {
    for (board::BaseItem* item : board::BoardItemHandler::Instance()->GetBoardItems())
        if (item->itemId() == FLOUR && item->itemType() == board::ItemType::ServableItem && item->gameObject().activeSelf()) return item;
    return nullptr;
}

// What the player sees of the flour order: its card's serve button, its item's tick, the flour's cell marker.
struct Looks {
    bool serve, tick, marker;
    bool operator==(const Looks&) const = default;
};

// A missing card reads the same as a waiting one, all false; it is the ready rows that prove the
// card is there.
Looks Look() {
    ui::BaseOrderView* card = probe::CardWanting({FLOUR});
    if (!card) return {false, false, false};
    board::BaseItem* flour = FlourOnBoard();
    board::Cell* cell = flour ? flour->MyCell() : nullptr;
    // The card was found by wanting flour alone, so index 0 is the flour. With no flour, or a
    // flour without a cell, the marker reads false.
    return {card->_serveButton.Get()->gameObject().activeSelf(), card->Order()->OrderItems()[0].isItemReady,
            cell && cell->orderStateRenderer.Get()->gameObject().activeSelf()};
}

}  // namespace

// The wanted flour comes and goes by every way the board has; the order's card and the cell follow.
TEST(OrdersOnBoard, TheReadyFlagsFollowTheWantedItemThroughMergeSaleStorageAndRestart) {
    support::TempDir dir;
    const Looks ready{true, true, true}, waiting{false, false, false};
    {
        support::GameHarness game({.dataDir = dir.Path()});
        ASSERT_TRUE(board::probe::BootToSampleBoard(game, FROM));
        ASSERT_EQ(Look(), waiting);
        auto* screen = board::ui::GameplayUIManager::Instance()->GetView<board::ui::GamePlayView>();
        struct Step {
            const char* name;
            std::function<void()> act;
            Looks looks;
        };
        // The rows form a chain and cannot be reordered: the sale needs the merged flour, the undo
        // needs the sale, and the drag into storage expects the flour back at TO. The actions are
        // functions so that each looks up the flour when it runs, not when the table is built.
        const std::vector<Step> steps = {
            {"merge", [&] { Drag(game, CellPoint(FROM), CellPoint(TO)); }, ready},
            {"sale", [&] { board::BoardItemHandler::Instance()->SellItemFromBoard(*FlourOnBoard(), nullptr); }, waiting},
            {"undo sale", [&] { board::BoardItemHandler::Instance()->UndoSellItem(); }, ready},
            {"into storage", [&] { Drag(game, CellPoint(TO), support::GameHarness::ScreenPointOf(*screen->storage.Get())); }, waiting},
            {"out of storage", [&] { board::storage::StorageManager::Instance()->RemoveItem(0, {0, 0, 0}); }, ready},
        };
        for (const Step& step : steps) {
            step.act();
            game.Step(30);
            // Read once, so that a failure message shows the same values that were compared.
            const Looks seen = Look();
            EXPECT_EQ(seen, step.looks) << step.name << ": serve " << seen.serve << " tick " << seen.tick << " marker " << seen.marker;
        }
    }
    support::GameHarness restarted({.dataDir = dir.Path()});
    ASSERT_TRUE(restarted.BootToBoard());
    restarted.Step(60);
    EXPECT_EQ(Look(), ready) << "after a restart";
}

// The pool's backlog grows by one order per interval while the game is closed, up to its limit.
TEST(OrdersOnBoard, ThePoolCatchesUpTheOrdersMissedWhileTheGameWasClosed) {
    // Only whole intervals count: 15 minutes give 0 orders, 50 / 20 gives 2, 95 / 20 gives 4, and
    // 600 / 20 would give 30 but stops at 4.
    struct Row {
        double minutesAway;
        size_t backlog;
    };
    // The sample's first pool: an order every 20 minutes, up to 4 waiting, 2 shown.
    for (const Row row : {Row{15, 0}, Row{50, 2}, Row{95, 4}, Row{600, 4}}) {
        SCOPED_TRACE(std::to_string(row.minutesAway) + " minutes away");
        support::TempDir dir;
        // Kept outside the block because the record it is read from goes away with the first game.
        size_t shown = 0;
        {
            support::GameHarness game({.dataDir = dir.Path()});
            ASSERT_TRUE(game.BootToBoard());
            game.Step(10);
            const auto* pool = probe::Orders().GetOrderGenerator<PoolOrderGenerator>()->Record();
            ASSERT_NE(pool, nullptr);
            // Starting from an empty backlog means that whatever waits after the restart was added
            // for the time away.
            ASSERT_TRUE(pool->stackedOrders.empty());
            shown = pool->activeOrders.size();
        }
        support::GameHarness restarted({.dataDir = dir.Path()});
        restarted.clock().Advance(platform::TimeSpan::FromMinutes(row.minutesAway));
        // The reply's date is taken after the clock has advanced, so the network time and the
        // device time agree when the game boots.
        restarted.http().Respond(frame::InternetManager::defaultNetCheckURL, 200, {{"Date", restarted.clock().UtcNow().ToHttpDate()}});
        ASSERT_TRUE(restarted.BootToBoard());
        restarted.Step(10);
        const auto* pool = probe::Orders().GetOrderGenerator<PoolOrderGenerator>()->Record();
        // Missed orders go to the backlog only; the strip shows as many as before.
        EXPECT_EQ(pool->activeOrders.size(), shown);
        EXPECT_EQ(pool->stackedOrders.size(), row.backlog);
        // Holds for every row, so the last pick moves to the present even when 15 minutes added
        // nothing, and the 10 minutes left over from 50 are not carried on.
        EXPECT_LT((frame::TimeManager::Now() - pool->lastPickedTime).TotalMinutes(), 1);
        EXPECT_EQ(probe::Saved(restarted).gameplayData.poolOrdersPlayerData.at(1).stackedOrders.size(), row.backlog);
    }
}
