/*
 * Boots the whole game on its sample board and checks the gift parcel and the beehive through real
 * taps, stepped time and saved records. Helpers read the live managers on each call, because a
 * restart builds a new game and pointers from the old one must not be used again. Tests with a
 * restart keep one temporary folder and open a second harness on it after the first has closed.
 * Flowers are counted against a baseline taken after boot, so those already on the board do not
 * matter.
 */
#include <gtest/gtest.h>

#include "board/BoardManager.hpp"
#include "board/BoardProbe.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/sources/AutomaticSourceItem.hpp"
#include "board/sources/BreakableSourceItem.hpp"
#include "board/ui/InfoPanelViews.hpp"
#include "board/ui/InfoViews.hpp"
#include "economy/PurchaseButtonController.hpp"
#include "engine/GameObject.hpp"
#include "economy/currency/CurrencyTimeBaseEnergy.hpp"
#include "frame/DataManager.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"
#include "tutorial/TutorialManager.hpp"
#include "support/Tutorials.hpp"

using namespace dunmere;
using namespace dunmere::board;

namespace {

using probe::SavedRecord;
using probe::ScreenPointOf;

const CellId PARCEL_CELL{7, 3};
const CellId HIVE_CELL{3, 5};
const CellId SPROUT_CELL{3, 1};
const ItemId COPPER_COIN{23, 1};
constexpr int GARDEN = 21;

int Energy() { return frame::DataManager::Energy()->Value(); }

// Items of the chain on the board.
int CountOf(int categoryId) {
    int n = 0;
    for (Cell* cell : BoardManager::Instance()->Cells())
        if (cell->baseItem() && cell->baseItem()->itemId().categoryId == categoryId) ++n;
    return n;
}

// Null when the cell does not exist, is empty or holds another kind of item, so one null check in
// a test covers all three.
template <typename Kind> Kind* ItemAt(CellId id) {
    Cell* cell = BoardManager::Instance()->GetCell(id);
    return cell ? dynamic_cast<Kind*>(cell->baseItem()) : nullptr;
}

bool BootWithItemAt(support::GameHarness& game, CellId id) {
    if (!game.BootToBoard()) return false;
    // Being on the board does not yet mean that its items are there, so this waits for the cell to
    // be filled. The result is false if that never happens, and callers assert on it.
    const bool loaded = game.StepUntil([&] {
        auto* board = BoardManager::Instance();
        return board && board->GetCell(id) && board->GetCell(id)->baseItem();
    });
    game.Step(30);
    return loaded;
}

// Taps the cell (a first tap selects, the next ones act) until `given` items have come or the source has
// gone; returns how many came.
int TapForItems(support::GameHarness& game, int given) {
    // Items are counted by the energy they cost, one each, so the coin left behind by the parcel
    // is not counted.
    const int before = Energy();
    const engine::Vec2 at = ScreenPointOf(*BoardManager::Instance()->GetCell(PARCEL_CELL));
    // Two taps more than the items wanted: one to select and one spare. Asked for 3 with only two
    // left, tap 1 selects, taps 2 and 3 give, and the next round finds the parcel gone and returns
    // 2.
    for (int tap = 0; tap < given + 2 && before - Energy() < given; ++tap) {
        if (!ItemAt<sources::BreakableSourceBase>(PARCEL_CELL)) break;
        game.TapAt(at);
        game.Step(40);
    }
    return before - Energy();
}

TEST(GivingSourcesOnBoard, TheGiftParcelGivesItsFourItemsForEnergyAcrossARestartThenLeavesACoin) {
    support::TempDir dir;
    {
        support::GameHarness game({.dataDir = dir.Path()});
        ASSERT_TRUE(BootWithItemAt(game, PARCEL_CELL));
        ASSERT_NE(ItemAt<sources::BreakableSourceItem>(PARCEL_CELL), nullptr);
        EXPECT_EQ(TapForItems(game, 2), 2);
        sources::BreakableSourcePlayerData saved;
        ASSERT_TRUE(saved.FromText(SavedRecord(game, PARCEL_CELL)));
        // Four items less the two just given.
        EXPECT_EQ(saved.remainingSpawnCount, 2);
    }
    support::GameHarness game({.dataDir = dir.Path()});
    ASSERT_TRUE(BootWithItemAt(game, PARCEL_CELL));
    auto* parcel = ItemAt<sources::BreakableSourceItem>(PARCEL_CELL);
    ASSERT_NE(parcel, nullptr);
    EXPECT_EQ(parcel->record()->remainingSpawnCount, 2);
    EXPECT_EQ(TapForItems(game, 3), 2);  // only two were left

    Cell* cell = BoardManager::Instance()->GetCell(PARCEL_CELL);
    ASSERT_NE(cell->baseItem(), nullptr);
    EXPECT_EQ(cell->baseItem()->itemId(), COPPER_COIN);
    EXPECT_EQ(SavedRecord(game, PARCEL_CELL), cell->baseItem()->baseItemPlayerData()->ToText());
    // The parcel was the selected item when it broke; the coin that took its cell must not inherit
    // the selection.
    EXPECT_EQ(input::ItemSelectionHandler::Instance()->SelectedItem(), nullptr);
}

TEST(GivingSourcesOnBoard, TheBeehivePlacesFlowersAroundItselfWithoutATapAndGoesOnAfterARestart) {
    support::TempDir dir;
    int flowers = 0;
    {
        support::GameHarness game({.dataDir = dir.Path()});
        ASSERT_TRUE(BootWithItemAt(game, HIVE_CELL));
        auto* hive = ItemAt<sources::AutomaticSourceItem>(HIVE_CELL);
        ASSERT_NE(hive, nullptr);
        const int energy = Energy();
        flowers = CountOf(GARDEN);
        const int charges = hive->charges()->itemSpawnRemain;
        game.Step(31 * 60);
        // Exactly one more: the wait is long enough for one turn of the hive but too short for
        // two.
        EXPECT_EQ(CountOf(GARDEN), flowers + 1);
        EXPECT_EQ(Energy(), energy);
        sources::AutoSpawnItemSourcePlayerData saved;
        ASSERT_TRUE(saved.FromText(SavedRecord(game, HIVE_CELL)));
        EXPECT_EQ(saved.itemSpawnRemain, charges - 1);
        flowers = CountOf(GARDEN);
    }
    support::GameHarness game({.dataDir = dir.Path()});
    ASSERT_TRUE(BootWithItemAt(game, HIVE_CELL));
    auto* hive = ItemAt<sources::AutomaticSourceItem>(HIVE_CELL);
    ASSERT_NE(hive, nullptr);
    EXPECT_TRUE(hive->IsAutoRoutineRunning());
    // Loading by itself must neither lose a flower nor place one; the next comes from the hive's
    // own turn.
    EXPECT_EQ(CountOf(GARDEN), flowers);
    game.Step(31 * 60);
    EXPECT_EQ(CountOf(GARDEN), flowers + 1);
}

TEST(GivingSourcesOnBoard, ARunningTutorialPausesTheBeehivesOwnTurns) {
    support::GameHarness game;
    ASSERT_TRUE(BootWithItemAt(game, HIVE_CELL));
    auto* hive = ItemAt<sources::AutomaticSourceItem>(HIVE_CELL);
    ASSERT_NE(hive, nullptr);
    const int flowers = CountOf(GARDEN);
    auto& tutorials = *tutorial::TutorialManager::Instance();
    support::CountTutorialIncomplete(tutorial::TutorialType::FreeDailyDeal);
    support::AddWaitingTutorial(game.world().PersistentScene(), tutorial::TutorialType::FreeDailyDeal);
    game.Step();
    tutorials.StartTutorial(tutorial::TutorialType::FreeDailyDeal);
    // Without a running tutorial the unchanged flower count below would prove nothing about the
    // pause.
    ASSERT_TRUE(tutorials.IsTutorialRunning());
    // Nearly twice the wait that brings a flower in the restart test, so an unpaused hive would
    // have placed one by now.
    game.Step(61 * 60);
    EXPECT_EQ(CountOf(GARDEN), flowers);
    // The routine is held back, not ended, which is why it can go on without being started again.
    EXPECT_TRUE(hive->IsAutoRoutineRunning());
    tutorials.ForceFullyStopTutorial();
    game.Step(30 * 60);
    // One flower, not several: the turns that passed during the tutorial are not made up
    // afterwards.
    EXPECT_EQ(CountOf(GARDEN), flowers + 1);
}

TEST(GivingSourcesOnBoard, ABeehiveThatCoolsOnItsOwnLeavesThePanelToTheSelectedItemAndOffersItsRechargeWhenTapped) {
    support::GameHarness game;
    ASSERT_TRUE(BootWithItemAt(game, HIVE_CELL));
    auto* hive = ItemAt<sources::AutomaticSourceItem>(HIVE_CELL);
    ASSERT_NE(hive, nullptr);
    Cell* sprout = BoardManager::Instance()->GetCell(SPROUT_CELL);
    ASSERT_NE(sprout->baseItem(), nullptr);
    game.TapAt(ScreenPointOf(*sprout));
    game.Step(20);
    auto& panel = *ui::InfoViews::Instance();
    // Fixes the starting point: the panel belongs to the Sprout before the hive begins to cool.
    ASSERT_EQ(panel.currentActiveInfoView()->baseItem(), sprout->baseItem());

    // Its last charge goes on its next turn, which starts the cooldown while the Sprout is selected.
    hive->charges()->itemSpawnRemain = 1;
    game.Step(31 * 60);
    // Makes sure that the cooldown really began; otherwise an unchanged panel would say nothing.
    ASSERT_FALSE(hive->CanSpawnItem());
    EXPECT_EQ(panel.currentActiveInfoView()->baseItem(), sprout->baseItem());
    auto* sourceView = panel.GetView<ui::SourceInfoView>();
    ASSERT_NE(sourceView, nullptr);
    // The source view can be fetched while another view is active, so its timer has to be checked
    // as hidden too.
    EXPECT_FALSE(sourceView->timerText.Get()->gameObject().activeInHierarchy());

    game.TapAt(ScreenPointOf(*BoardManager::Instance()->GetCell(HIVE_CELL)));
    game.Step(20);
    ASSERT_EQ(panel.currentActiveInfoView(), sourceView);
    EXPECT_EQ(sourceView->baseItem(), hive);
    EXPECT_TRUE(sourceView->timerText.Get()->gameObject().activeInHierarchy());
    // An active button in the view is the recharge offer, which appears only now that the cooling
    // hive is selected.
    EXPECT_NE(sourceView->buttonController.Get()->GetActiveButton(), nullptr);
}

}  // namespace
