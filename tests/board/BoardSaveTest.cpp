#include <gtest/gtest.h>

#include "BoardWorld.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::fakes;

namespace {

const std::string PLAIN = Record(1, 2, ItemType::SimpleItem);
const std::string SOURCE = Record(2, 1, ItemType::SimpleSource,
                                  {{"canSpawn", false}, {"stackIndex", 2}, {"itemSpawnDatas", {{{"itemId", {{"categoryId", 1}, {"tier", 1}}}, {"count", 3}}}}});
const std::string BOX = Record(1, 3, ItemType::BoxItem, {{"spriteIndex", 2}, {"spawnItemType", 1}});
const std::string UNKNOWN_KIND = Record(1, 1, ItemType::HeroChestItem);
const std::string UNKNOWN_ID = Record(9, 1, ItemType::SimpleItem);
const std::string NOT_JSON = "{broken";

TEST(BoardSave, FirstStartTakesTheStartLayoutAndTheDefaultRewardStack) {
    BoardWorld game;
    frame::DataManager::GameplayData().rewardStackData = {{7, 7}};
    game.SetStartLayout({PLAIN, "", SOURCE}, {{1, 1}, {1, 2}});
    game.LoadBoard();

    // The stack gained the defaults after its own entry.
    EXPECT_EQ(game.SavedPlayerData().gameplayData.rewardStackData, (std::vector<ItemId>{{7, 7}, {1, 1}, {1, 2}}));
    EXPECT_EQ(game.At(0, 0).baseItem()->itemId(), (ItemId{1, 2}));
    EXPECT_TRUE(game.At(0, 1).IsEmpty());
    EXPECT_EQ(game.At(0, 2).baseItem()->itemType(), ItemType::SimpleSource);
    // The cells the layout did not name were added to the save, empty, in cells order.
    const auto cells = game.SavedCells();
    EXPECT_EQ(cells[0], PLAIN);
    EXPECT_EQ(cells[3], "");
    EXPECT_EQ(game.SavedPlayerData().gameplayData.boardPlayerData->gridData.size(), 9u);
}

TEST(BoardSave, AMixedBoardSurvivesARestartRecordByRecord) {
    const std::vector<std::string> layout = {PLAIN, SOURCE, BOX, UNKNOWN_KIND, UNKNOWN_ID, NOT_JSON, "", PLAIN, ""};
    std::shared_ptr<platform::KeyValueStore> store;
    {
        BoardWorld game;
        game.SetStartLayout(layout);
        game.LoadBoard();
        // Records that cannot be built leave their cells empty and untouched.
        EXPECT_TRUE(game.At(1, 0).IsEmpty());
        EXPECT_TRUE(game.At(1, 1).IsEmpty());
        EXPECT_TRUE(game.At(1, 2).IsEmpty());
        auto* source = dynamic_cast<SourceItem*>(game.At(0, 1).baseItem());
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->record()->stackIndex, 2);
        EXPECT_EQ(source->record()->itemSpawnDatas, (std::vector<ItemSpawnData>{{{1, 1}, 3}}));
        EXPECT_EQ(game.SavedCells(), layout);
        store = game.store();
    }
    BoardWorld restarted(BoardWorld::Options{store});
    restarted.LoadBoard();
    EXPECT_EQ(restarted.SavedCells(), layout);
    EXPECT_EQ(restarted.At(0, 2).baseItem()->itemType(), ItemType::BoxItem);
    EXPECT_EQ(restarted.registry().GetBoardItems().size(), 4u);

    // Something placed on a cell with an unknown record replaces it.
    restarted.Place({1, 1}, 1, 0);
    EXPECT_EQ(restarted.SavedCells()[3], Record(1, 1, ItemType::SimpleItem));
}

TEST(BoardSave, LeavingAndReenteringTheBoardRebuildsItFromTheSave) {
    BoardWorld game;
    game.SetStartLayout({PLAIN, "", PLAIN});
    game.LoadBoard();
    BaseItem* first = game.At(0, 0).baseItem();
    game.UnloadBoard();
    // The items went back to their pools, switched off, and the registry let go of them.
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->baseItemDataSO(), nullptr);

    game.LoadBoard();
    EXPECT_EQ(game.At(0, 0).baseItem()->itemId(), (ItemId{1, 2}));
    EXPECT_EQ(game.At(0, 2).baseItem()->itemId(), (ItemId{1, 2}));
    EXPECT_EQ(game.registry().GetBoardItems().size(), 2u);
}

TEST(BoardSave, ABadStartLayoutGivesAnEmptyBoard) {
    BoardWorld game;
    game.grid.liveGridData = "not a board";
    game.LoadBoard();
    EXPECT_EQ(game.board().GetEmptyCells().size(), 9u);
    EXPECT_EQ(game.SavedCells(), std::vector<std::string>(9, ""));
}

}  // namespace
