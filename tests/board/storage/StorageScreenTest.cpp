/*
 * Checks what the storage screen shows and what a tap on a stored item does when the item cannot
 * come out. The table test sets free places, bought places, stored items and prices directly in
 * the storage data, opens the screen and reads each slot's look back. The other two tests tap a
 * stored item, once with a full board and once over the town, and expect a toast while the item
 * stays in the record. Data is set before the screen is opened, because opening it is what
 * refreshes the slots.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StorageBoard.hpp"
#include "board/BoardProbe.hpp"
#include "board/ItemFactory.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "frame/DataManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/ToastMessageView.hpp"
#include "support/CaseNames.hpp"
#include "support/ErrorLines.hpp"
#include "town/TownGame.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::storage::testing;

namespace {

// One stored item as the save keeps it, a JSON text; its ids match the ItemId{18, 1} used to fill
// the board below.
const std::string SHELL_RECORD = R"({"itemId":{"categoryId":18,"tier":1},"itemtype":14})";

// The toast on show floats over the middle of the storage screen, so one from a slot at the screen's edge
// is not pushed off it.
bool ToastOverTheMiddle() {
    const auto* toasts = frame::ui::MainUIManager::Instance()->GetView<frame::ui::ToastMessageView>();
    const float middle = support::GameHarness::ScreenPointOf(StorageScreen().gameObject()).x;
    // The first active toast decides, within two pixels of the middle. With no toast showing the
    // answer is false.
    for (const auto& toast : toasts->Pool(frame::ui::StyleType::BrownBorder))
        if (toast.Get() && toast.Get()->activeSelf())
            return std::abs(support::GameHarness::ScreenPointOf(*toast.Get()).x - middle) < 2.f;
    return false;
}

// What a slot shows after a refresh.
enum class Look { Item, Empty, ForSale, Scene };

// The order of the questions matters: a slot for sale is recognised first, then one that shows
// neither part and so was left as the scene has it. Only an unlocked slot is asked for its image,
// whose visibility tells a stored item from an empty place.
Look LookOf(const ui::StorageSlotView& slot) {
    if (slot.IsPurchaseShown()) return Look::ForSale;
    if (!slot.IsUnlockShown()) return Look::Scene;
    return slot._storageUnlockSlotView.Get()->_itemImage.Get()->gameObject().activeSelf() ? Look::Item : Look::Empty;
}

struct ScreenCase {
    const char* name;
    int freeSlots, bought, stored;
    // One price for each further place, in buying order; the number already bought is the index of
    // the next price.
    std::vector<int> prices;
    int slotViews;  // 0: as the scene has them
    std::vector<Look> looks;  // of the first slots
    // Stays 0 in the rows where no slot is for sale, and is not compared there.
    int price;                // of the slot for sale
    // Whether opening the screen must log an error, as it does with fewer slot views than places.
    bool contentError;
};

class StorageScreenSlots : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(StorageScreenSlots, ShowThePlacesTheItemsAndTheNextPlaceForSale) {
    const ScreenCase& c = GetParam();
    support::GameHarness game;
    ASSERT_TRUE(probe::BootToSampleBoard(game, {5, 1}));
    auto& handler = Storage().storageDataHandler;
    handler.storageDataSO.freeSlotCount = c.freeSlots;
    handler.storageDataSO.purchaseDatas = c.prices;
    handler.storagePlayerData().purchasedSlot = c.bought;
    handler.storagePlayerData().storageItemsData.assign(size_t(c.stored), SHELL_RECORD);
    // Material 202 is owned with amount 0 and 203 with amount 7, while 201 gets no value. This
    // separates "owned but none left" from "not owned yet".
    frame::DataManager::SetMaterialValue(202, 0);
    frame::DataManager::SetMaterialValue(203, 7);
    ui::StorageView& screen = StorageScreen();
    // Shortens the list of slot views to make the scene too small for the configured places.
    if (c.slotViews) screen._storageSlotViews.resize(size_t(c.slotViews));
    // Set up before the screen opens, since the error in question is logged while it does.
    support::ErrorLines errors;

    OpenStorageScreen(game);

    std::vector<Look> looks;
    for (size_t i = 0; i < c.looks.size(); ++i) looks.push_back(LookOf(*screen._storageSlotViews[i].Get()));
    EXPECT_EQ(looks, c.looks);
    for (size_t i = 0; i < c.looks.size(); ++i) {
        const ui::StorageSlotView& slot = *screen._storageSlotViews[i].Get();
        // Slots past the last place and the one for sale are not filled in, so their index means
        // nothing here.
        if (c.looks[i] != Look::Scene) {
            EXPECT_EQ(slot.index, int(i));
        }
        if (c.looks[i] == Look::ForSale) {
            EXPECT_EQ(slot.currencyPurchase->currencyData.quantity, c.price);
        }
    }
    // Checked in both directions: the short scene must log the error, and the other rows must not.
    EXPECT_EQ(errors.Has("storage screen: "), c.contentError) << errors.Text();

    // Materials: no entry is locked; an entry is shown with its amount, 0 included.
    for (const auto& view : screen.materialStorageSlotViews) {
        const ui::MaterialStorageSlotView& material = *view.Get();
        // Only 201 was left without a value, so it alone must show its locked part.
        const bool owned = material.MaterialId() != 201;
        EXPECT_EQ(material.lockedParent.Get()->activeSelf(), !owned) << material.MaterialId();
        EXPECT_EQ(material.unlockedParent.Get()->activeSelf(), owned) << material.MaterialId();
        if (owned) {
            EXPECT_EQ(material.materialAmountText.Get()->text(), material.MaterialId() == 202 ? "0" : "7");
        }
    }
}

using L = Look;
// Places are free plus bought, and the slot after them is for sale. With 4 free and 1 bought,
// slots 0 to 4 are places and slot 5 costs prices[1], which is 20. With both bought there is no
// price left, so slot 6 stays as the scene has it. In the last row 3 views cannot show 4 places,
// hence the error.
INSTANTIATE_TEST_SUITE_P(
    Storage, StorageScreenSlots,
    ::testing::Values(
        ScreenCase{"TwoStoredInFourPlaces", 4, 0, 2, {10, 20}, 0, {L::Item, L::Item, L::Empty, L::Empty, L::ForSale, L::Scene}, 10, false},
        ScreenCase{"OnePlaceBought", 4, 1, 2, {10, 20}, 0, {L::Item, L::Item, L::Empty, L::Empty, L::Empty, L::ForSale, L::Scene}, 20, false},
        ScreenCase{"EveryPlaceBought", 4, 2, 0, {10, 20}, 0, {L::Empty, L::Empty, L::Empty, L::Empty, L::Empty, L::Empty, L::Scene}, 0, false},
        ScreenCase{"FewerSlotViewsThanPlaces", 4, 0, 1, {10}, 3, {L::Item, L::Empty, L::Empty}, 0, true}),
    support::CaseName{});

TEST(StorageScreen, TakingOutOntoAFullBoardKeepsTheItemStoredAndSaysSo) {
    support::GameHarness game;
    ASSERT_TRUE(probe::BootToSampleBoard(game, {5, 1}));
    Storage().storageDataHandler.storagePlayerData().storageItemsData = {SHELL_RECORD};
    // The list was changed directly, so the badge has to be told to count again.
    Storage().UpdateStorageItemCount();
    // Fill every empty cell.
    while (Cell* cell = BoardManager::Instance()->TryToGetEmptyCell()) {
        auto* item = ItemFactory::Instance()->GenerateItem(ItemId{18, 1});
        ASSERT_NE(item, nullptr);
        // Each pass must fill the cell it was given, or the search would return the same cell
        // forever.
        cell->SetItem(*item, true);
    }
    OpenStorageScreen(game);
    game.Tap(StorageScreen()._storageSlotViews[0].Get()->gameObject());
    game.Step(2);

    EXPECT_TRUE(ToastShown("Board Full!"));
    EXPECT_TRUE(ToastOverTheMiddle());
    // The item must be neither lost nor stored twice by the failed attempt.
    EXPECT_EQ(Storage().storageDataHandler.storagePlayerData().storageItemsData, std::vector<std::string>{SHELL_RECORD});
    EXPECT_EQ(LookOf(*StorageScreen()._storageSlotViews[0].Get()), Look::Item);
    EXPECT_EQ(BadgeText(), "1");
}


// Over the town there is no board to take an item out to: the tap leaves the item stored and tells the
// player, at the slot, that items come out onto the board.
TEST(StorageScreen, InTheTownATappedItemStaysStoredAndThePlayerIsToldWhereItemsComeOut) {
    town::testing::TownGame town;
    ASSERT_TRUE(town.EnterTown());
    support::GameHarness& game = town.game;
    Storage().storageDataHandler.storagePlayerData().storageItemsData = {SHELL_RECORD};
    auto& home = *frame::ui::MainUIManager::Instance()->GetView<frame::ui::HomeView>();
    engine::GameObject* storageButton = home.bottomPanel.Get()->gameObject().FindChild("StorageButton");
    ASSERT_NE(storageButton, nullptr);
    // Settles the layout first, so that the tap is aimed at the button's final position.
    engine::ui::LayoutRebuilder::RebuildPending();
    game.Tap(*storageButton);
    // The screen counts as open once it can be hidden again; the wait gives up after 120 steps.
    ASSERT_TRUE(game.StepUntil([] { return StorageScreen().canHide; }, 120));
    const ui::StorageSlotView& slot = *StorageScreen()._storageSlotViews[0].Get();
    ASSERT_EQ(LookOf(slot), Look::Item);

    game.Tap(slot.gameObject());
    game.Step(2);

    EXPECT_TRUE(ToastShown(storage::StorageManager::TAKE_OUT_ON_BOARD_TEXT));
    EXPECT_TRUE(ToastOverTheMiddle());
    EXPECT_EQ(Storage().storageDataHandler.storagePlayerData().storageItemsData, std::vector<std::string>{SHELL_RECORD});
    EXPECT_EQ(LookOf(slot), Look::Item);
    // A refused tap must not close the screen either.
    EXPECT_TRUE(StorageScreen().IsActive());
}

}  // namespace
