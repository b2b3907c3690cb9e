// The searches around a board cell: NearByCellAlgo gives a cell's orthogonal neighbours and SpiralAlgo
// walks the board in a square spiral outward from a cell. The walk order decides where spawned items
// land, so it is fixed: from (r, c) the first ring is (r-1,c) (r-1,c-1) (r,c-1) (r+1,c-1) (r+1,c)
// (r+1,c+1) (r,c+1) (r-1,c+1), and each further turn grows the legs by one.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "board/BoardIds.hpp"

namespace dunmere::board {

class Cell;
using CellMap = std::unordered_map<CellId, Cell*>;

class NearByCellAlgo {
public:
    NearByCellAlgo(const CellMap& cells, int row, int columns) : row_(row), columns_(columns), cells_(&cells) {}
    // The neighbours that exist, in the order row-1, column-1, column+1, row+1.
    std::vector<Cell*> FindNearestCellList(const Cell& cell) const;

private:
    int row_, columns_;
    const CellMap* cells_;
};

class SpiralAlgo {
public:
    using Pointer = int (*)(int);
    using Filter = std::function<void(Cell&)>;
    static int Decrease(int v) { return v - 1; }
    static int Increase(int v) { return v + 1; }

    SpiralAlgo(const CellMap& cells, int rows, int columns) : rows_(rows), columns_(columns), cells_(&cells) {}

    // The first empty board cell along the spiral from cellId, the start itself excluded; null when
    // every other board cell holds an item.
    Cell* TryGetEmptyCell(CellId cellId);
    // The board cells of the first `round` rings around cellId, in spiral order, occupied or not.
    std::vector<Cell*> GetCellsByRound(CellId cellId, int round);
    // Every empty board cell in spiral order from cellId.
    std::vector<Cell*> GetEmptyCellList(CellId cellId);
    void ResetVariables();

private:
    enum class Axis { Row, Column };
    void Reset(CellId start);
    // One leg of the walk; `visit` returns true to end the walk at that cell.
    Cell* Leg(Axis axis, Pointer pointer, int step, const std::function<bool(Cell&)>& visit);
    // One turn (four legs); returns the cell that ended it, if any.
    Cell* Turn(const std::function<bool(Cell&)>& visit);
    // The walk is over once every board cell was visited or the spiral has left the board on all sides
    // (a map with holes never brings totalSteps to 0).
    bool WalkOver(int turns) const;
    Cell* Find(CellId id) const;

    int rows_, columns_;
    int totalSteps_ = 0;
    int rowSteps_ = 0;
    int columnSteps_ = 0;
    CellId cellId_;
    const CellMap* cells_;
};

}  // namespace dunmere::board
