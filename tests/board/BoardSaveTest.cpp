/*
 * Checks that the board and its save stay in step through first start, restart, re-entry and
 * damaged data. Most tests build a BoardWorld, load the board, and compare the live cells with the
 * records written to the store. A restart is played by handing one world's store to a second
 * world. The board is 3 x 3 and SavedCells lists it row by row, so the cell at (row, column) has
 * index row * 3 + column: (1, 0) is 3 and (2, 2) is 8.
 */
#include <gtest/gtest.h>

#include "BoardWorld.hpp"
#include "economy/store/LogCapture.hpp"
#include "engine/GameObject.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/util/Constants.hpp"
#include "platform/MemoryKeyValueStore.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::fakes;

namespace {

// The first two arguments are the item's category and tier, so this is item {16, 2}.
const std::string PLAIN = Record(16, 2, ItemType::SimpleItem);
const std::string SOURCE = Record(51, 1, ItemType::SimpleSource,
                                  {{"canSpawn", false}, {"stackIndex", 2}, {"itemSpawnDatas", {{{"itemId", {{"categoryId", 16}, {"tier", 1}}}, {"count", 3}}}}});
const std::string BOX = Record(16, 3, ItemType::BoxItem, {{"spriteIndex", 2}, {"spawnItemType", 1}});
// Three records that build no item, each for its own reason: a kind that is not built, an id that
// is not known, and text that is not JSON.
const std::string UNKNOWN_KIND = Record(16, 1, ItemType::HeroChestItem);
const std::string UNKNOWN_ID = Record(9, 1, ItemType::SimpleItem);
const std::string NOT_JSON = "{broken";

TEST(BoardSave, FirstStartTakesTheStartLayoutAndTheDefaultRewardStack) {
    BoardWorld game;
    frame::DataManager::GameplayData().rewardStackData.Set({{7, 7}});
    // Three entries for nine cells: the remaining six have to be filled in by the load.
    game.SetStartLayout({PLAIN, "", SOURCE}, {{16, 1}, {16, 2}});
    game.LoadBoard();

    // The stack gained the defaults after its own entry.
    EXPECT_EQ(game.SavedPlayerData().gameplayData.rewardStackData, (std::vector<ItemId>{{7, 7}, {16, 1}, {16, 2}}));
    EXPECT_EQ(game.At(0, 0).baseItem()->itemId(), (ItemId{16, 2}));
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
    // Declared outside the block so that the saved data outlives the first world, which is
    // destroyed before the second one starts.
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
        // A source carries state beyond its id, so its stack index and spawn list are compared as
        // well.
        EXPECT_EQ(source->record()->stackIndex, 2);
        EXPECT_EQ(source->record()->itemSpawnDatas, (std::vector<ItemSpawnData>{{{16, 1}, 3}}));
        // The whole list is compared, so the three records that built nothing must come through
        // unchanged too.
        EXPECT_EQ(game.SavedCells(), layout);
        store = game.store();
    }
    BoardWorld restarted(BoardWorld::Options{store});
    restarted.LoadBoard();
    EXPECT_EQ(restarted.SavedCells(), layout);
    EXPECT_EQ(restarted.At(0, 2).baseItem()->itemType(), ItemType::BoxItem);
    // Four of the nine records build an item: the two plain ones, the source and the box.
    EXPECT_EQ(restarted.registry().GetBoardItems().size(), 4u);

    // Something placed on a cell with an unknown record replaces it.
    restarted.Place({16, 1}, 1, 0);
    EXPECT_EQ(restarted.SavedCells()[3], Record(16, 1, ItemType::SimpleItem));
}

TEST(BoardSave, LeavingAndReenteringTheBoardRebuildsItFromTheSave) {
    BoardWorld game;
    game.SetStartLayout({PLAIN, "", PLAIN});
    game.LoadBoard();
    // Read again after UnloadBoard, which works because the item is pooled and not destroyed.
    BaseItem* first = game.At(0, 0).baseItem();
    game.UnloadBoard();
    // The items went back to their pools, switched off, and the registry let go of them.
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->baseItemDataSO(), nullptr);

    game.LoadBoard();
    EXPECT_EQ(game.At(0, 0).baseItem()->itemId(), (ItemId{16, 2}));
    EXPECT_EQ(game.At(0, 2).baseItem()->itemId(), (ItemId{16, 2}));
    EXPECT_EQ(game.registry().GetBoardItems().size(), 2u);
}

TEST(BoardSave, ABadStartLayoutGivesAnEmptyBoard) {
    BoardWorld game;
    game.grid.liveGridData = "not a board";
    game.LoadBoard();
    // All nine cells are empty, and each still gets an empty record in the save.
    EXPECT_EQ(game.board().GetEmptyCells().size(), 9u);
    EXPECT_EQ(game.SavedCells(), std::vector<std::string>(9, ""));
}

// Changes that move the saved board's list of cell records, or replace it, while the board is loaded.
struct ListChange {
    const char* name;
    std::function<void()> apply;
};
const ListChange LIST_CHANGES[] = {
    {"the list grows",
     [] {
         auto& records = frame::DataManager::GameplayData().boardPlayerData->gridData;
         // Rows 100 to 163 lie outside the board, so the additions name none of its cells. That
         // many appends are likely to move the list's storage, and a pointer kept to a record
         // would then dangle.
         for (int i = 0; i < 64; ++i) records.push_back(frame::CellData{CellId(100 + i, 0), {}});
     }},
    {"the saved board is replaced",
     [] {
         auto& saved = frame::DataManager::GameplayData().boardPlayerData;
         // The contents end up equal, but the records are new objects, so a cell must find its
         // record again and not rely on an old address.
         const frame::BoardPlayerData copy = *saved;
         saved.reset();
         saved = copy;
     }},
    {"the player data is read again from the store",
     [] {
         // Replaces the whole player data object, not just its board, with what was last stored.
         const std::string text = frame::PlayerPrefsHelper::GetString(frame::PrefsConstant::PlayerData, "");
         frame::DataManager::PlayerData() = frame::PlayerData::FromJson(text).value();
     }},
};

TEST(BoardSave, CellsKeepWritingTheSavedBoardAfterItsListMoves) {
    for (const ListChange& change : LIST_CHANGES) {
        SCOPED_TRACE(change.name);
        std::shared_ptr<platform::KeyValueStore> store;
        {
            BoardWorld game;
            game.SetStartLayout({PLAIN, PLAIN});
            game.LoadBoard();
            // Taken before the change, so the later check measures the sale alone: selling the
            // {16, 2} item adds 4 coins.
            const int coins = game.Coins();
            change.apply();

            BaseItem* sold = game.At(0, 0).baseItem();
            game.registry().SellItemFromBoard(*sold, nullptr);
            game.registry().ClearDeletedItem();
            game.Place({16, 1}, 1, 1);
            EXPECT_EQ(game.Coins(), coins + 4);
            // All three outcomes are checked after the list has moved: cell 0 was sold, cell 1 was
            // not touched, and cell 4, at (1, 1), received a new item.
            const auto cells = game.SavedCells();
            EXPECT_EQ(cells[0], "");
            EXPECT_EQ(cells[1], PLAIN);
            EXPECT_EQ(cells[4], Record(16, 1, ItemType::SimpleItem));
            store = game.store();
        }
        // The sold item stays sold after a restart.
        BoardWorld restarted(BoardWorld::Options{store});
        restarted.LoadBoard();
        EXPECT_TRUE(restarted.At(0, 0).IsEmpty());
        EXPECT_EQ(restarted.At(1, 1).baseItem()->itemId(), (ItemId{16, 1}));
    }
}

// A store whose saved board holds these cell records, as JSON.
std::shared_ptr<platform::KeyValueStore> StoreWithCells(const nlohmann::ordered_json& records) {
    auto store = std::make_shared<platform::MemoryKeyValueStore>();
    // Holds the board's records and nothing else, so the rest of the player data has to cope with
    // being absent.
    store->SetString(frame::PrefsConstant::PlayerData,
                     nlohmann::ordered_json{{"gameplayData", {{"boardPlayerData", {{"gridData", records}}}}}}.dump());
    return store;
}

// A saved cell record of a plain item.
nlohmann::ordered_json PlainCell(nlohmann::ordered_json id) {
    return {{"cellId", std::move(id)}, {"data", {{"itemData", PLAIN}}}};
}

TEST(BoardSave, ACellRecordWhoseIdDoesNotReadIsKeptAndLoadsNothing) {
    const nlohmann::ordered_json item = nlohmann::ordered_json::parse(PLAIN);
    // In turn: numbers given as text, a fractional row, a missing column, item data that is an
    // object instead of a string, and an entry that is no object at all. The fourth has a readable
    // id, (2, 2), and fails on its data alone.
    const nlohmann::ordered_json unread = nlohmann::ordered_json::array({
        PlainCell({{"row", "1"}, {"column", "2"}}),
        PlainCell({{"row", 1.5}, {"column", 2}}),
        PlainCell({{"row", 2}}),
        nlohmann::ordered_json{{"cellId", {{"row", 2}, {"column", 2}}}, {"data", {{"itemData", item}}}},
        "not a cell",
    });
    nlohmann::ordered_json records = unread;
    // The one readable record comes last, so the load has to get past all the bad ones to reach
    // it.
    records.push_back(PlainCell({{"row", 0}, {"column", 1}}));

    // Set up before the world so that messages logged during loading are caught.
    support::LogCapture log;
    BoardWorld game(BoardWorld::Options{StoreWithCells(records)});
    game.LoadBoard();
    // Only the readable record loads; nothing lands on cell (0, 0).
    EXPECT_EQ(game.registry().GetBoardItems().size(), 1u);
    ASSERT_NE(game.At(0, 1).baseItem(), nullptr);
    EXPECT_EQ(game.At(0, 1).baseItem()->itemId(), (ItemId{16, 2}));
    EXPECT_EQ(game.board().GetEmptyCells().size(), 8u);
    EXPECT_TRUE(log.Has("kept as it is"));
    // The records are saved back exactly as they were, ahead of the fresh records of the other cells.
    game.Place({16, 1}, 2, 2);
    const auto saved = nlohmann::ordered_json::parse(game.store()->GetString(frame::PrefsConstant::PlayerData));
    const auto& grid = saved["gameplayData"]["boardPlayerData"]["gridData"];
    // Stops the test if records were lost, since the loop below indexes the saved list by the
    // length of `unread`.
    ASSERT_GE(grid.size(), unread.size());
    for (size_t i = 0; i < unread.size(); ++i) EXPECT_EQ(grid[i], unread[i]) << i;
    // Index 8 is (2, 2), the cell the fourth bad record also names. The new item is saved for the
    // cell while that old record stays as it was.
    EXPECT_EQ(game.SavedCells()[8], Record(16, 1, ItemType::SimpleItem));
}

TEST(BoardSave, ASavedBoardWhollyOutsideTheBoardSaysSo) {
    struct Row {
        const char* name;
        std::vector<CellId> cells;
        bool reported;
    };
    // Rows and columns run from 0 to 2, so (0, 3) is just past the edge and (-1, 0) just before
    // it. In the second row (2, 2) is the last cell inside, and that single match is enough to
    // keep the message away.
    const Row rows[] = {
        {"every record outside", {CellId(5, 0), CellId(0, 3), CellId(-1, 0)}, true},
        {"one record inside", {CellId(5, 0), CellId(2, 2)}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        nlohmann::ordered_json records = nlohmann::ordered_json::array();
        for (CellId id : row.cells) records.push_back(PlainCell({{"row", id.row}, {"column", id.column}}));
        support::LogCapture log;
        BoardWorld game(BoardWorld::Options{StoreWithCells(records)});
        game.LoadBoard();
        EXPECT_EQ(log.Has("names a cell of this 3 x 3 board"), row.reported);
        // Records outside the board load nothing, so the item count is 0 when the message appears
        // and 1 when it does not.
        EXPECT_EQ(game.registry().GetBoardItems().size(), row.reported ? 0u : 1u);
    }
}

}  // namespace
