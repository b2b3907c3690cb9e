#include <gtest/gtest.h>

#include "board/items/BoxItem.hpp"
#include "board/items/KindsBoard.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::fakes;
using Json = nlohmann::ordered_json;

namespace {
const std::string BOX = Record(18, 2, ItemType::BoxItem, {{"spriteIndex", 1}, {"spawnItemType", 14}});
}

// A merge at (1, 1) opens the boxes beside it that may open; the box's cell lock decides.
TEST(BoxOpening, BoxesBesideAMergeOpenUnlessTheirCellIsStillLocked) {
    struct Row {
        const char* name;
        std::vector<std::pair<CellId, int>> locks;
        bool opens;
    };
    const std::vector<Row> rows = {
        {"cell without a lock", {}, true},
        {"lock at a level reached", {{CellId(0, 1), 1}}, true},
        {"lock above the player's level", {{CellId(0, 1), 4}}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KindsBoard board({.lockedCells = row.locks});
        board->SetStartLayout({"", BOX});
        board->LoadBoard();
        // A box on a reached lock already opened at load; the merge must not open it twice.
        if (!row.locks.empty() && row.opens) board.StepSeconds(2);
        auto* box = dynamic_cast<items::BoxItem*>(board->At(0, 1).baseItem());
        if (box) {
            board->board().CheckForOpenBox(board->At(1, 1));
            EXPECT_EQ(box->IsOpening(), row.opens);
            // A second request while opening is ignored.
            board->board().CheckForOpenBox(board->At(1, 1));
        }
        board.StepSeconds(0.3);
        BaseItem* inCell = board->At(0, 1).baseItem();
        ASSERT_NE(inCell, nullptr);
        if (!row.opens) {
            EXPECT_EQ(inCell->itemType(), ItemType::BoxItem);
            continue;
        }
        // The covered item, in the kind the record names, holds the cell and the save.
        EXPECT_EQ(inCell->itemType(), ItemType::ServableItem);
        EXPECT_EQ(inCell->itemId(), (ItemId{18, 2}));
        EXPECT_EQ(Json::parse(board->SavedCells()[1])["itemtype"], 14);
        board.StepSeconds(1.1);
        EXPECT_TRUE(board->registry().GetSpecificItems(ItemType::BoxItem).empty());
        EXPECT_EQ(board->At(0, 1).baseItem(), inCell);
    }
}

TEST(BoxOpening, ABoxOnACellWhoseLockIsReachedOpensWhenTheBoardLoads) {
    KindsBoard board({.lockedCells = {{CellId(0, 0), 1}, {CellId(0, 1), 2}}});
    board->SetStartLayout({BOX, BOX});
    board->LoadBoard();
    board.StepSeconds(1.5);
    EXPECT_EQ(board->At(0, 0).baseItem()->itemType(), ItemType::ServableItem);
    EXPECT_EQ(board->At(0, 1).baseItem()->itemType(), ItemType::BoxItem);
    EXPECT_EQ(board->registry().GetSpecificItems(ItemType::BoxItem).size(), 1u);
}

TEST(BoxOpening, LeavingTheBoardMidRevealCancelsItAndKeepsTheSave) {
    KindsBoard board;
    board->SetStartLayout({"", BOX});
    board->LoadBoard();
    auto* box = dynamic_cast<items::BoxItem*>(board->At(0, 1).baseItem());
    box->OpenBox();
    board->UnloadBoard();
    board.StepSeconds(2);
    // The reveal never ran: the save still holds the box, and the box object rests in its pool.
    EXPECT_EQ(Json::parse(board->SavedCells()[1])["itemtype"], 8);
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_FALSE(box->IsOpening());
}
