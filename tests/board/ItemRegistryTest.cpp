#include <gtest/gtest.h>

#include "BoardWorld.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::fakes;

namespace {

// A 3x3 board whose cells hold, row-major: Bolt, Wrench, Wrench / Shed, Pump, Toolbox / Toolbox, Bolt, -.
class ItemRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        game.SetStartLayout({Record(16, 1, ItemType::SimpleItem), Record(16, 2, ItemType::SimpleItem), Record(16, 2, ItemType::SimpleItem),
                             Record(51, 1, ItemType::SimpleSource), Record(52, 1, ItemType::AutomaticSource),
                             Record(16, 4, ItemType::SimpleItem), Record(16, 4, ItemType::SimpleItem), Record(16, 1, ItemType::SimpleItem), ""});
        game.LoadBoard();
    }
    BaseItem* At(int r, int c) { return game.At(r, c).baseItem(); }
    BoardWorld game;
};

TEST_F(ItemRegistry, ListsItemsByKindInRegistrationOrder) {
    auto& registry = game.registry();
    EXPECT_EQ(registry.GetBoardItems(), (std::vector<BaseItem*>{At(0, 0), At(0, 1), At(0, 2), At(1, 2), At(2, 0), At(2, 1),
                                                                  At(1, 0), At(1, 1)}));
    EXPECT_EQ(registry.GetSpecialItem(ItemType::SimpleSource), At(1, 0));
    EXPECT_EQ(registry.GetSpecialItem(ItemType::Bubble), nullptr);
    // Energy sources before automatic ones, whatever the registration order.
    EXPECT_EQ(registry.GetSourceItems(), (std::vector<BaseItem*>{At(1, 0), At(1, 1)}));
    EXPECT_TRUE(registry.GetSpecificItems(ItemType::Bubble).empty());
    EXPECT_NE(&registry.GetSpecificItems(ItemType::Bubble), &registry.GetSpecificItems(ItemType::SimpleItem));
}

TEST_F(ItemRegistry, MergeHintPairsDifferentEqualItemsAndSkipsLastTiers) {
    BaseItem* first = nullptr;
    BaseItem* second = nullptr;
    ASSERT_TRUE(game.registry().TryToGetTwoMergableItems({ItemType::SimpleItem, ItemType::SimpleItem}, first, second));
    // Bolt (0,0) pairs with the Bolt at (2,1), not with itself; the two Toolboxes are the last tier.
    EXPECT_EQ(first, At(0, 0));
    EXPECT_EQ(second, At(2, 1));

    EXPECT_FALSE(game.registry().TryToGetTwoMergableItems({ItemType::SimpleItem, ItemType::Bubble}, first, second));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
}

TEST_F(ItemRegistry, RemoveItemsDestroysOnlyThatKindAndId) {
    int calls = 0;
    game.registry().RegisterOnItemAddOrRemove([&] { ++calls; });
    game.registry().RemoveItems(ItemType::SimpleItem, {16, 2});
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(game.At(0, 1).IsEmpty());
    EXPECT_TRUE(game.At(0, 2).IsEmpty());
    EXPECT_EQ(game.registry().GetSpecificItems(ItemType::SimpleItem).size(), 4u);
    EXPECT_FALSE(game.At(1, 0).IsEmpty());
}

TEST_F(ItemRegistry, ResetCellLeavesACellThatAnotherItemTook) {
    BaseItem* bolt = At(0, 0);
    BaseItem* wrench = At(0, 1);
    // The wrench takes the bolt's cell before the bolt lets go of it (a swap in progress).
    game.At(0, 0).SetItemData(*wrench);
    bolt->ResetCell();
    EXPECT_EQ(game.At(0, 0).baseItem(), wrench);
    EXPECT_EQ(game.SavedCells()[0], Record(16, 2, ItemType::SimpleItem));
}

TEST(BoardQueries, PlainSearchTakesCellsOrderAndMergesAddTheirExtraItem) {
    BoardWorld game;
    game.SetStartLayout({Record(16, 1, ItemType::SimpleItem), "", "", Record(16, 1, ItemType::SimpleItem)});
    game.LoadBoard();
    EXPECT_EQ(game.board().TryToGetEmptyCell(), &game.At(0, 1));

    // A Wrench (extra Bolt, kind listed) made at (1,1): the extra lands along the spiral at (0,1).
    BaseItem* wrench = game.board().SpawnItemOnMerge({16, 2}, game.At(1, 1));
    ASSERT_NE(wrench, nullptr);
    int calls = 0;
    game.board().RegisterOnItemMergeAction(nullptr, "count", [&](const data::BaseItemDataSO&, Cell&) { ++calls; });
    game.board().RegisterOnItemMergeAction(nullptr, "count", [&](const data::BaseItemDataSO&, Cell&) { ++calls; });
    game.board().OnItemMerge(*wrench->baseItemDataSO(), game.At(1, 1));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(game.At(0, 1).baseItem()->itemId(), (ItemId{16, 1}));
    EXPECT_EQ(game.SavedCells()[1], Record(16, 1, ItemType::SimpleItem));

    // A Hammer has no extra item.
    const size_t before = game.registry().GetBoardItems().size();
    game.board().OnItemMerge(*game.board().SpawnItemOnMerge({16, 3}, game.At(2, 2))->baseItemDataSO(), game.At(2, 2));
    EXPECT_EQ(game.registry().GetBoardItems().size(), before + 1);

    // With the board full the extra item goes to the reward stack.
    for (Cell* cell : game.board().GetEmptyCells()) game.Place({16, 1}, cell->cellId.row, cell->cellId.column);
    game.board().OnItemMerge(*wrench->baseItemDataSO(), game.At(1, 1));
    EXPECT_EQ(frame::DataManager::GameplayData().rewardStackData->back(), (ItemId{16, 1}));
}

TEST(BoardQueries, BoxesOpenWhenTheirCellIsNoLongerLocked) {
    // Level 1 (the start) opens (0,0); (0,2) waits for level 5.
    BoardWorld game(BoardWorld::Options{.lockedCells = {{CellId(0, 0), 1}, {CellId(0, 2), 5}}});
    const std::string box = Record(16, 3, ItemType::BoxItem, {{"spriteIndex", 1}, {"spawnItemType", 1}});
    game.SetStartLayout({box, Record(16, 1, ItemType::SimpleItem), box, "", box, "", "", "", ""});
    game.LoadBoard();
    auto opened = [&](int r, int c) { return dynamic_cast<BoxItem*>(game.At(r, c).baseItem())->opened; };
    EXPECT_EQ(opened(0, 0), 1);
    EXPECT_EQ(opened(0, 2), 0);

    // A merge next to the boxes opens the unlocked neighbours only.
    game.board().CheckForOpenBox(game.At(0, 1));
    EXPECT_EQ(opened(0, 0), 2);
    EXPECT_EQ(opened(0, 2), 0);
    EXPECT_EQ(opened(1, 1), 1);
}

}  // namespace
