/*
 * Follows items into storage and out again, checking the board, the storage list, the save and the
 * badge together. The table test drops one item on the storage button under different rules and
 * compares all of these with a single expected list. The restart test stores a source and buys a
 * place in one game, then boots a second game on the same data directory and takes the source out.
 * An item is compared by its saved record text, so any change to its state on the way would show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StorageBoard.hpp"
#include "board/BoardProbe.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/ItemFactory.hpp"
#include "board/ItemObject.hpp"
#include "board/TestItems.hpp"
#include "economy/currency/CurrencyCoin.hpp"
#include "engine/GameObject.hpp"
#include "frame/DataManager.hpp"
#include "support/CaseNames.hpp"
#include "support/TempDir.hpp"
#include "support/Tutorials.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::storage::testing;
using probe::BootToSampleBoard;
using probe::SavedRecord;

namespace {

// Positions on the sample board: two cells that hold an item from the start and one that is free
// for the brick.
const CellId WHEAT_CELL{5, 1};
const CellId FARM_CRATE_CELL{4, 2};
const CellId FREE_CELL{2, 0};
constexpr ItemId BRICK{201, 1};
const std::string CLOVER_RECORD = R"({"itemId":{"categoryId":21,"tier":1},"itemtype":14})";

// A material chain and its kind, which the sample game does not have yet.
BaseItem& PlaceBrick(CellId at) {
    // The data has to be known before the factory is asked for a brick, so the chain is added
    // first.
    ItemDataSOHandler::Instance()->itemDataContainerSOs.insert(
        ItemDataSOHandler::Instance()->itemDataContainerSOs.begin(),
        ItemDataSOHandler::ParseContainer(
            R"({"categories": [{"categoryId": 201, "categoryName": "Bricks", "items": [{"Itemtype": 2, "itemName": "Brick"}]}]})"));
    ItemFactory& factory = *ItemFactory::Instance();
    // The prefab and the size must be set before the pool is initialised, which builds its objects
    // from them.
    ItemPool& pool = factory._itemPools[ItemType::MaterialItem];
    pool._itemPrefab = BuildItemObject<fakes::TestItem<ItemType::MaterialItem>>;
    pool._initialPoolSize = 1;
    pool.InitializeItemPool(factory.transform());
    BaseItem* brick = factory.GenerateItem(BRICK);
    CellAt(at).SetItem(*brick, true);
    return *brick;
}

struct DropCase {
    const char* name;
    bool wheatStorable;
    int freeSlots;
    bool storedBefore;  // one place already taken
    bool material;      // a brick is dropped instead of the Wheat
    const char* toast;  // the floating text, or none
    // True only when the item enters the storage list. A material leaves the board too, but goes
    // to the material inventory, so its row says false.
    bool stored;
};

class DroppingOnStorage : public ::testing::TestWithParam<DropCase> {};

TEST_P(DroppingOnStorage, TheRulesDecideAndTheSaveFollows) {
    const DropCase& c = GetParam();
    support::GameHarness game;
    ASSERT_TRUE(BootToSampleBoard(game, WHEAT_CELL));
    auto& asset = Storage().storageDataHandler.storageDataSO;
    asset.freeSlotCount = c.freeSlots;
    // Taking the Wheat's type off the list of storable types is what makes the drop forbidden.
    if (!c.wheatStorable) std::erase(asset.storageItemList, ItemType::ServableItem);
    // The list expected at the end: it starts as what storage holds now and gains the dropped
    // item's record if the drop is accepted.
    std::vector<std::string> entries;
    if (c.storedBefore) entries.push_back(CLOVER_RECORD);
    Storage().storageDataHandler.storagePlayerData().storageItemsData = entries;
    Storage().UpdateStorageItemCount();
    // Marks the tutorial as not done, so that finding it complete at the end can be put down to
    // the drop.
    support::CountTutorialIncomplete(tutorial::TutorialType::UseStorage);

    const CellId from = c.material ? FREE_CELL : WHEAT_CELL;
    BaseItem& item = c.material ? PlaceBrick(from) : *CellAt(from).baseItem();
    // A frame must pass so that the cell's record, a new brick's included, is saved before it is
    // read.
    game.Step();
    const std::string before = SavedRecord(game, from);
    ASSERT_NE(before, "");

    DragOntoStorage(game, CellAt(from));
    // Both texts are tried, so the wrong toast fails as well as a missing one. The null test comes
    // first because a std::string cannot be made from a null pointer.
    for (const char* text : {"Can't Store!", "Storage Full!"})
        EXPECT_EQ(ToastShown(text), c.toast && std::string(c.toast) == text) << text;
    // The toasts are checked before this wait, while they are fresh. The wait then gives a refused
    // item time to return to its cell.
    game.Step(60);

    const bool leftTheBoard = c.stored || c.material;
    EXPECT_EQ(CellAt(from).IsEmpty(), leftTheBoard);
    EXPECT_EQ(SavedRecord(game, from), leftTheBoard ? "" : before);
    if (!leftTheBoard) {
        // A refused item must lie exactly on its cell again, not where the finger let go.
        EXPECT_EQ(item.transform().position(), CellAt(from).transform().position());
    }
    if (c.stored) entries.push_back(before);
    EXPECT_EQ(Storage().storageDataHandler.storagePlayerData().storageItemsData, entries);
    const frame::PlayerData saved = SavedPlayerData(game);
    // The starting entries were put straight into memory, so the save is compared only where the
    // drop took the item off the board.
    if (leftTheBoard) {
        EXPECT_EQ(saved.gameplayData.storagePlayerData.storageItemsData, entries);
    }
    EXPECT_EQ(BadgeText(), std::to_string(entries.size()));
    EXPECT_EQ(BadgeShown(), !entries.empty()) << "an empty storage wears no badge";
    EXPECT_EQ(frame::DataManager::GetMaterialValue(BRICK.categoryId), c.material ? 1 : 0);
    if (c.material) {
        EXPECT_EQ(saved.materialsPlayerData->at("materialsData").at("201"), 1);
    }
    EXPECT_EQ(tutorial::TutorialManager::Instance()->IsTutorialComplete(tutorial::TutorialType::UseStorage), leftTheBoard);
}

// In "Full" the one free place already holds the clover, so the Wheat is refused for lack of room.
// In "Stored" the clover takes one of four places, the Wheat joins it, and the badge reads 2. The
// brick is accepted with no toast and raises its material amount to 1, while storage stays empty
// and shows no badge.
INSTANTIATE_TEST_SUITE_P(Storage, DroppingOnStorage,
                         ::testing::Values(DropCase{"NotStorable", false, 4, false, false, "Can't Store!", false},
                                           DropCase{"Full", true, 1, true, false, "Storage Full!", false},
                                           DropCase{"Stored", true, 4, true, false, nullptr, true},
                                           DropCase{"MaterialToInventory", true, 4, false, true, nullptr, false}),
                         support::CaseName{});

TEST(StorageAcrossARestart, AStoredSourceAndABoughtPlaceComeBackAndTheSourceLandsInTheFirstEmptyCell) {
    support::TempDir dir;
    std::string crate;
    {
        // The first game lives in this block and is destroyed at its end, so the second one can
        // learn about it only from the data directory.
        support::GameHarness first({.dataDir = dir.Path()});
        ASSERT_TRUE(BootToSampleBoard(first, WHEAT_CELL));
        crate = SavedRecord(first, FARM_CRATE_CELL);
        DragOntoStorage(first, CellAt(FARM_CRATE_CELL));
        ASSERT_TRUE(CellAt(FARM_CRATE_CELL).IsEmpty());

        // Enough gems for the first place, so the purchase below cannot fail for lack of money.
        frame::DataManager::Gems()->SetValue(100);
        OpenStorageScreen(first);
        ui::StorageView& screen = StorageScreen();
        ASSERT_TRUE(screen.IsActive());
        // Slots are numbered from 0, so the number of places is also the index of the slot for
        // sale.
        const int places = Storage().TotalItemCount();
        ui::StorageSlotView& sale = *screen._storageSlotViews[size_t(places)].Get();
        ASSERT_TRUE(sale.IsPurchaseShown());
        first.Tap(sale._storagePurchaseSlotView.Get()->_currencyButton.Get()->gameObject());
        first.Step(2);
        EXPECT_EQ(frame::DataManager::Gems()->Value(), 100 - Storage().storageDataHandler.storageDataSO.purchaseDatas[0]);
        EXPECT_TRUE(sale.IsUnlockShown());
        // The offer moves on by one slot, which relies on the sample data having a second price.
        EXPECT_TRUE(screen._storageSlotViews[size_t(places + 1)].Get()->IsPurchaseShown());
        first.Step(2);
    }

    support::GameHarness again({.dataDir = dir.Path()});
    ASSERT_TRUE(BootToSampleBoard(again, WHEAT_CELL));
    EXPECT_EQ(Storage().storageDataHandler.storagePlayerData().storageItemsData, std::vector<std::string>{crate});
    EXPECT_EQ(Storage().storageDataHandler.storagePlayerData().purchasedSlot, 1);
    EXPECT_EQ(BadgeText(), "1");
    // Looked up before the item is taken out, because afterwards this cell is no longer empty.
    Cell* firstEmpty = BoardManager::Instance()->TryToGetEmptyCell();
    ASSERT_NE(firstEmpty, nullptr);

    OpenStorageScreen(again);
    ui::StorageSlotView& slot = *StorageScreen()._storageSlotViews[0].Get();
    ASSERT_TRUE(slot.IsUnlockShown());
    ASSERT_TRUE(slot._storageUnlockSlotView.Get()->_itemImage.Get()->gameObject().activeSelf());
    again.Tap(slot.gameObject());
    again.Step(2);

    ASSERT_NE(firstEmpty->baseItem(), nullptr);
    EXPECT_EQ(firstEmpty->baseItem()->itemType(), ItemType::SimpleSource);
    // The same text as before the drag: the source has kept its state through storage, the save
    // and the restart.
    EXPECT_EQ(SavedRecord(again, firstEmpty->cellId), crate);
    EXPECT_TRUE(Storage().storageDataHandler.storagePlayerData().storageItemsData.empty());
    EXPECT_TRUE(SavedPlayerData(again).gameplayData.storagePlayerData.storageItemsData.empty());
    // Taking the item out frees a place but does not give up the one that was bought.
    EXPECT_EQ(SavedPlayerData(again).gameplayData.storagePlayerData.purchasedSlot, 1);
    EXPECT_EQ(BadgeText(), "0");
    EXPECT_FALSE(slot._storageUnlockSlotView.Get()->_itemImage.Get()->gameObject().activeSelf());
}

}  // namespace
