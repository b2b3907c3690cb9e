/*
 * Plays short scripts of sell, delete, undo and commit calls on a board whose first cell holds a
 * Wrench, then compares coins, save, registry and cell. A sale has two stages: selling pays and
 * empties the saved cell at once, while the board's cell stays taken until a commit, so an undo
 * can still put the item back. The table's rows cover the outcomes within one visit to the board.
 * The last test covers a sale still pending when the board is unloaded.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BoardWorld.hpp"
#include "engine/GameObject.hpp"
#include "support/CaseNames.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::fakes;

namespace {

const std::string WRENCH = Record(16, 2, ItemType::SimpleItem);  // sells for 4 coins

// The two flags part ways while a removal is pending: the item is off the board (false) but its
// cell is still taken (true). After an undo both are true, after a commit both are false.
struct SaleCase {
    const char* name;
    std::function<void(BoardWorld&, BaseItem&)> steps;
    int coins;               // starting from 100
    std::string savedCell;   // (0, 0) in the save
    bool onBoard;            // the item is registered, switched on and its cell's item
    bool cellTaken;          // the cell counts as occupied
};

class Sale : public ::testing::TestWithParam<SaleCase> {};

TEST_P(Sale, CoinsCellAndSaveAgree) {
    const SaleCase& c = GetParam();
    BoardWorld game;
    game.SetStartLayout({WRENCH});
    game.LoadBoard();
    game.SetCoins(100);
    // Taken before the script runs, because a commit empties the cell and the item could no longer
    // be reached through it.
    BaseItem& item = *game.At(0, 0).baseItem();
    c.steps(game, item);

    EXPECT_EQ(game.Coins(), c.coins);
    EXPECT_EQ(game.SavedCells()[0], c.savedCell);
    const auto& plain = game.registry().GetSpecificItems(ItemType::SimpleItem);
    // Exactly one entry is asked for, so an undo that registered the item twice would fail as
    // well.
    EXPECT_EQ(std::count(plain.begin(), plain.end(), &item) == 1, c.onBoard);
    EXPECT_EQ(item.gameObject().activeSelf(), c.onBoard);
    EXPECT_EQ(!game.At(0, 0).IsEmpty(), c.cellTaken);
}

INSTANTIATE_TEST_SUITE_P(
    Board, Sale,
    ::testing::Values(
        SaleCase{"PendingSaleIsSavedAsAnEmptyCellAtOnce",
                 [](BoardWorld& g, BaseItem& i) { g.registry().SellItemFromBoard(i, nullptr); }, 104, "", false, true},
        SaleCase{"UndoTakesTheCoinsBackAndRestoresTheRecord",
                 [](BoardWorld& g, BaseItem& i) {
                     g.registry().SellItemFromBoard(i, nullptr);
                     g.registry().UndoSellItem();
                 },
                 100, WRENCH, true, true},
        SaleCase{"CommitEmptiesTheCellAndUndoIsGone",
                 [](BoardWorld& g, BaseItem& i) {
                     g.registry().SellItemFromBoard(i, nullptr);
                     g.registry().ClearDeletedItem();
                     g.registry().UndoSellItem();
                 },
                 104, "", false, false},
        SaleCase{"UndoWithTheCoinsSpentKeepsTheSale",
                 [](BoardWorld& g, BaseItem& i) {
                     g.registry().SellItemFromBoard(i, nullptr);
                     // The sale raised the purse to 104. With only 3 left the 4 coins cannot be
                     // taken back, so the undo changes nothing.
                     g.SetCoins(3);
                     g.registry().UndoSellItem();
                 },
                 3, "", false, true},
        SaleCase{"DeletionPaysNothingAndUndoRestores",
                 [](BoardWorld& g, BaseItem& i) {
                     g.registry().DeleteItemFromBoard(i);
                     g.registry().UndoDeletedItem();
                 },
                 100, WRENCH, true, true},
        SaleCase{"UndoOfTheOtherKindDoesNothing",
                 [](BoardWorld& g, BaseItem& i) {
                     g.registry().DeleteItemFromBoard(i);
                     g.registry().UndoSellItem();
                 },
                 100, "", false, true},
        SaleCase{"ASecondSaleCommitsTheFirst",
                 [](BoardWorld& g, BaseItem& i) {
                     g.registry().SellItemFromBoard(i, nullptr);
                     // The Bolt's own price is paid and then undone, which leaves 104: 100 plus
                     // the Wrench's 4. The Wrench's cell is free, as its sale was committed and
                     // the undo reached only the Bolt.
                     g.registry().SellItemFromBoard(g.Place({16, 1}, 1, 1), nullptr);
                     g.registry().UndoSellItem();
                 },
                 104, "", false, false}),
    support::CaseName{});

TEST(Sale, LeavingTheBoardCommitsAPendingSale) {
    BoardWorld game;
    game.SetStartLayout({WRENCH, WRENCH});
    game.LoadBoard();
    game.SetCoins(100);
    // The reference is read again after the unload, so the test relies on the item object
    // outliving the board.
    BaseItem& sold = *game.At(0, 0).baseItem();
    game.registry().SellItemFromBoard(sold, nullptr);
    game.UnloadBoard();
    EXPECT_FALSE(sold.gameObject().activeSelf());
    EXPECT_EQ(sold.baseItemDataSO(), nullptr);

    game.LoadBoard();
    EXPECT_TRUE(game.At(0, 0).IsEmpty());
    // The unsold neighbour must come back, or an empty (0, 0) could just mean that nothing was
    // loaded.
    EXPECT_FALSE(game.At(0, 1).IsEmpty());
    EXPECT_EQ(game.Coins(), 104);
    EXPECT_EQ(game.registry().deletedItem(), nullptr);
}

}  // namespace
