/*
 * Checks the two searches over a cell map, direct neighbours and the outward spiral, without a
 * BoardManager. Board makes the cells and the map, and a search is given that map with its size.
 * Tests occupy, free or erase cells between calls on the same search, which must answer from the
 * map as it stands at each call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/BaseItem.hpp"
#include "board/Cell.hpp"
#include "board/CellSearch.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"
#include "TestItems.hpp"

using namespace dunmere;
using namespace dunmere::board;

namespace {

// A board of rows x columns cells, each on its own object, with items placed by id.
struct Board {
    engine::World world;
    CellMap cells;
    int rows, columns;
    // The map holds plain pointers to cells that belong to the world's persistent scene, so they
    // are good only while this Board lives.
    Board(int r, int c) : rows(r), columns(c) {
        for (int i = 0; i < r; ++i)
            for (int j = 0; j < c; ++j) {
                auto& cell = world.PersistentScene().CreateGameObject("cell")->AddComponent<Cell>();
                cell.cellId = CellId(i, j);
                cells[cell.cellId] = &cell;
            }
    }
    void Occupy(CellId id) {
        auto& item = world.PersistentScene().CreateGameObject("item")->AddComponent<fakes::PlainItem>();
        // An id outside the board throws here, where operator[] would add a null cell to the map.
        cells.at(id)->AssignItem(&item);
    }
    void Fill() {
        for (auto& [id, cell] : cells) Occupy(id);
    }
};

// Keeps the order of the list, so comparing ids also checks the order of the walk.
std::vector<CellId> Ids(const std::vector<Cell*>& cells) {
    std::vector<CellId> out;
    for (Cell* c : cells) out.push_back(c->cellId);
    return out;
}

TEST(CellSearch, NeighboursAreOrthogonalInAFixedOrder) {
    Board b(9, 7);
    NearByCellAlgo near(b.cells, 9, 7);
    struct Row {
        CellId cell;
        std::vector<CellId> expected;
    };
    // The order is up, left, right, down. Neighbours off the board are left out and the others
    // keep their places, so the corner {0, 0} gives right, then down.
    for (const Row& row : std::vector<Row>{
             {{0, 0}, {{0, 1}, {1, 0}}},
             {{0, 3}, {{0, 2}, {0, 4}, {1, 3}}},
             {{4, 3}, {{3, 3}, {4, 2}, {4, 4}, {5, 3}}},
             {{8, 6}, {{7, 6}, {8, 5}}},
         })
        EXPECT_EQ(Ids(near.FindNearestCellList(*b.cells.at(row.cell))), row.expected);
}

TEST(CellSearch, SpiralFindsTheNearestEmptyCellInWalkOrder) {
    Board b(9, 7);
    SpiralAlgo spiral(b.cells, 9, 7);
    // The walk goes up, up-left, left, then down-left. Each cell occupied below moves the answer
    // one step on, from {2, 4} to {2, 3} and, with {3, 3} taken too, to {4, 3}.
    EXPECT_EQ(spiral.TryGetEmptyCell({3, 4})->cellId, CellId(2, 4));
    b.Occupy({2, 4});
    EXPECT_EQ(spiral.TryGetEmptyCell({3, 4})->cellId, CellId(2, 3));
    b.Occupy({2, 3});
    b.Occupy({3, 3});
    EXPECT_EQ(spiral.TryGetEmptyCell({3, 4})->cellId, CellId(4, 3));
}

TEST(CellSearch, SpiralNeverAnswersTheStartAndReportsAFullBoard) {
    Board b(9, 7);
    b.Fill();
    SpiralAlgo spiral(b.cells, 9, 7);
    EXPECT_EQ(spiral.TryGetEmptyCell({3, 4}), nullptr);
    Board single(1, 1);
    SpiralAlgo lone(single.cells, 1, 1);
    EXPECT_EQ(lone.TryGetEmptyCell({0, 0}), nullptr);  // the empty start cell is never the answer
}

TEST(CellSearch, SpiralReachesTheFarEndOfALongNarrowBoard) {
    // From one end of a 1 x 30 strip the only free cell is at the other end: the walk must get there.
    Board b(1, 30);
    b.Fill();
    // Assigning null empties the cell again.
    b.cells.at({0, 29})->AssignItem(nullptr);
    SpiralAlgo spiral(b.cells, 1, 30);
    Cell* found = spiral.TryGetEmptyCell({0, 0});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->cellId, CellId(0, 29));
    // A map with a hole (cells missing from the rectangle) still ends its walks.
    b.cells.erase({0, 29});
    // The erased cell was the only free one, so nothing is left to find, and the walk must step
    // over the missing id.
    EXPECT_EQ(spiral.TryGetEmptyCell({0, 0}), nullptr);
    EXPECT_TRUE(spiral.GetEmptyCellList({0, 0}).empty());
}

TEST(CellSearch, RingsListTheCellsAroundInSpiralOrder) {
    Board b(9, 7);
    SpiralAlgo spiral(b.cells, 9, 7);
    // A ring starts above the centre and turns towards the left. At a corner the cells off the
    // board drop out and the order of the rest stays.
    EXPECT_EQ(Ids(spiral.GetCellsByRound({4, 3}, 1)),
              (std::vector<CellId>{{3, 3}, {3, 2}, {4, 2}, {5, 2}, {5, 3}, {5, 4}, {4, 4}, {3, 4}}));
    EXPECT_EQ(Ids(spiral.GetCellsByRound({0, 0}, 1)), (std::vector<CellId>{{1, 0}, {1, 1}, {0, 1}}));
    // Round 2 covers the whole square around the centre, inner ring included: 5 x 5 less the
    // centre is 24. The outer ring alone would be 16.
    EXPECT_EQ(spiral.GetCellsByRound({4, 3}, 2).size(), 24u);
    EXPECT_TRUE(spiral.GetCellsByRound({4, 3}, 0).empty());
    EXPECT_TRUE(spiral.GetCellsByRound({4, 3}, -2).empty());
    b.Occupy({3, 3});
    // Of 63 cells, the start and the occupied {3, 3} are left out.
    EXPECT_EQ(spiral.GetEmptyCellList({4, 3}).size(), size_t(9 * 7 - 2));
}

}  // namespace
