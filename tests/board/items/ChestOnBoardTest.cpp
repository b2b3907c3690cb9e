/*
 * Follows a timed chest through the whole game: opening it from its info panel, paying gems for
 * the time left, taking an item and resuming after a restart. The helpers fetch the chest, its
 * view and the balance afresh on each call, so they show the state of the moment. Taps pass
 * through the harness as screen points and are followed by two frames before anything is checked.
 * Both tests wait until the loading cover has gone and touch is on.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardProbe.hpp"
#include "board/items/StaticChestItem.hpp"
#include "board/ui/InfoViews.hpp"
#include "economy/BasePurchaseButton.hpp"
#include "economy/CurrencyPurchaseButton.hpp"
#include "engine/GameObject.hpp"
#include "frame/DataManager.hpp"
#include "frame/InternetManager.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/TransitionView.hpp"
#include "frame/util/Constants.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using namespace dunmere::board;

namespace {

// The Supply Trunk of the start layout: opens in 5 minutes for 1 gem a minute left, holds 5 items.
const CellId TRUNK_CELL{2, 1};

// Both conditions are needed: a tap under the cover or with touch off would not reach the board.
// The view is read without a check, so this may run only once the UI manager exists, which is why
// booting comes first.
bool Settled() {
    auto* cover = frame::ui::GlobalUIManager::Instance()->GetView<frame::ui::TransitionView>();
    return !cover->IsActive() && frame::EventSystemHelper::IsTouchEnabled();
}

Cell& CellAt(CellId id) { return *BoardManager::Instance()->GetCell(id); }
// Gives null when the cell is empty or holds another kind of item, so the tests assert on it
// before use.
items::StaticChestItem* Trunk() { return dynamic_cast<items::StaticChestItem*>(CellAt(TRUNK_CELL).baseItem()); }
ui::SpecialChestItemInfoView& ChestView() { return *ui::InfoViews::Instance()->GetView<ui::SpecialChestItemInfoView>(); }
// Asks for activity in the hierarchy, so a button that is itself on under a hidden parent counts
// as off.
bool On(const engine::Ref<engine::GameObject>& g) { return g.Get() && g.Get()->activeInHierarchy(); }
int Gems() { return frame::DataManager::Instance()->CurrencyById(frame::CurrencyConstants::GEMS_ID)->Value(); }

void TapCell(support::GameHarness& game, CellId id) {
    game.TapAt(probe::ScreenPointOf(CellAt(id)));
    game.Step(2);
}

bool Boot(support::GameHarness& game) { return game.BootToBoard() && game.StepUntil(Settled); }

TEST(ChestOnBoard, ThePlayerOpensTheTrunkThroughThePanelPaysForTheTimeLeftAndTakesAnItem) {
    support::GameHarness game;
    ASSERT_TRUE(Boot(game));
    ASSERT_NE(Trunk(), nullptr);
    TapCell(game, TRUNK_CELL);
    auto& view = ChestView();
    // The first tap selects the chest and brings up its panel; it must not start the opening,
    // which is left to the button below.
    ASSERT_EQ(ui::InfoViews::Instance()->currentActiveInfoView(), &view);
    EXPECT_EQ(view.titleText.Get()->text(), "Supply Trunk (Lvl 1)");
    EXPECT_EQ(view.descriptionText.Get()->text(), "Merge to reach its next level. Double tap to open the chest.");
    ASSERT_TRUE(On(view.openButton));
    game.Tap(*view.openButton.Get());
    game.Step(2);
    EXPECT_TRUE(Trunk()->IsTimerRunning());
    EXPECT_EQ(view.descriptionText.Get()->text(), "Merge to reach its next level. Chest is currently opening.");
    EXPECT_TRUE(view.actionText.Get()->gameObject().activeInHierarchy());

    // 5 minutes left at 1 gem a minute.
    auto* gems = dynamic_cast<economy::CurrencyPurchaseButton*>(view.buttonController.Get()->GetActiveButton());
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->_text.Get()->text(), "5");
    // The gems are added before the balance is read, so the later difference of 5 is the price
    // alone.
    frame::DataManager::Instance()->AddCurrency(frame::CurrencyConstants::GEMS_ID, 10);
    const int before = Gems();
    game.Tap(gems->gameObject());
    game.Step(2);
    EXPECT_EQ(Gems(), before - 5);
    EXPECT_TRUE(Trunk()->IsOpen());
    // Once open, the chest has no countdown to act on: the action text goes and the description
    // returns to the item's own.
    EXPECT_FALSE(view.actionText.Get()->gameObject().activeInHierarchy());
    EXPECT_EQ(view.descriptionText.Get()->text(), Trunk()->baseItemDataSO()->description);

    // The chest is selected: the next tap gives one of its items next to it.
    const size_t items = BoardItemHandler::Instance()->GetBoardItems().size();
    TapCell(game, TRUNK_CELL);
    EXPECT_EQ(BoardItemHandler::Instance()->GetBoardItems().size(), items + 1);
    // The trunk held 5 items and gave one, so 4 are left.
    EXPECT_EQ(Trunk()->spawner()->GetAvailableQuantity(), 4);
}

TEST(ChestOnBoard, AnOpeningTrunkKeepsItsTimerAcrossARestart) {
    // The directory is declared outside the inner block so that it outlives the first game. That
    // game is destroyed at the end of the block, before the second one starts on the same data.
    support::TempDir dir;
    {
        support::GameHarness first({.dataDir = dir.Path()});
        ASSERT_TRUE(Boot(first));
        ASSERT_NE(Trunk(), nullptr);
        Trunk()->StartCooldown();
        first.Step(2);
    }
    // The game comes back 101 s later (the server's Date is whole seconds and the loading screen takes its
    // second): about 200 s left, so 3 whole minutes, 3 gems.
    support::GameHarness again({.dataDir = dir.Path()});
    // The clock is moved before the boot, and the Date answer is made from the moved clock, so
    // device and server time agree when the chest works out what is left: 300 - 101 = 199 s, less
    // the loading time.
    again.clock().AdvanceSeconds(101);
    again.http().Respond(frame::InternetManager::defaultNetCheckURL, 200, {{"Date", again.clock().UtcNow().ToHttpDate()}});
    ASSERT_TRUE(Boot(again));
    ASSERT_NE(Trunk(), nullptr);
    EXPECT_TRUE(Trunk()->IsTimerRunning());
    TapCell(again, TRUNK_CELL);
    auto* gems = dynamic_cast<economy::CurrencyPurchaseButton*>(ChestView().buttonController.Get()->GetActiveButton());
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->_text.Get()->text(), "3");
    // The upper bound shows that the time away was counted, since a restarted timer would be near
    // 300 s. The lower bound allows about 9 s for booting and the tap.
    EXPECT_LE(Trunk()->RemainingTime().TotalSeconds(), 200);
    EXPECT_GT(Trunk()->RemainingTime().TotalSeconds(), 190);
}

}  // namespace
