/*
 * Finds cells around a given cell, either its direct neighbours or an outward spiral. The three
 * spiral searches share one walk: Reset places it at the start, Turn runs four legs, and the visit
 * callback collects cells or ends the walk. Position, leg lengths and the count of cells left live
 * in the SpiralAlgo object, so one object can run only one search at a time. The cell map is held
 * by pointer and must outlive both searchers.
 */
#include "board/CellSearch.hpp"

#include <algorithm>

#include "board/Cell.hpp"

namespace dunmere::board {

std::vector<Cell*> NearByCellAlgo::FindNearestCellList(const Cell& cell) const {
    std::vector<Cell*> out;
    const CellId c = cell.cellId;
    // The 3x3 block around the cell, row by row, without the centre and the corners.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == j || i + j == 2) continue;
            const int r = c.row - 1 + i, col = c.column - 1 + j;
            // In the corner (0, 0) this leaves just (0, 1) and (1, 0).
            if (r < 0 || r >= row_ || col < 0 || col >= columns_) continue;
            auto it = cells_->find(CellId(r, col));
            if (it != cells_->end() && it->second) out.push_back(it->second);
        }
    return out;
}

Cell* SpiralAlgo::Find(CellId id) const {
    auto it = cells_->find(id);
    return it == cells_->end() ? nullptr : it->second;
}

void SpiralAlgo::ResetVariables() {
    rowSteps_ = columnSteps_ = 0;
    // The start cell is not visited, hence the minus one: a full 3x3 board has 8 cells to count
    // down.
    totalSteps_ = rows_ * columns_ - 1;
}

void SpiralAlgo::Reset(CellId start) {
    ResetVariables();
    cellId_ = start;
}

// On a 7x9 board with holes the count stays above 0, so the walk ends after turns 0 to 9, enough
// to reach a cell 8 rings away.
bool SpiralAlgo::WalkOver(int turns) const { return totalSteps_ <= 0 || turns > std::max(rows_, columns_); }

Cell* SpiralAlgo::Leg(Axis axis, Pointer pointer, int step, const std::function<bool(Cell&)>& visit) {
    int& length = axis == Axis::Row ? rowSteps_ : columnSteps_;
    // Lengths persist between turns: the first turn's legs are 1, 1, 2, 2 and the second's 3, 3,
    // 4, 4.
    length += step;
    for (int moved = 0; moved < length && totalSteps_ > 0; ++moved) {
        if (axis == Axis::Row)
            cellId_.row = pointer(cellId_.row);
        else
            cellId_.column = pointer(cellId_.column);
        Cell* cell = Find(cellId_);
        if (!cell) continue;  // beyond an edge: walked through, not counted
        totalSteps_ -= 1;
        if (visit(*cell)) return cell;
    }
    return nullptr;
}

Cell* SpiralAlgo::Turn(const std::function<bool(Cell&)>& visit) {
    if (Cell* c = Leg(Axis::Row, Decrease, 1, visit)) return c;
    if (Cell* c = Leg(Axis::Column, Decrease, 1, visit)) return c;
    if (Cell* c = Leg(Axis::Row, Increase, 1, visit)) return c;
    return Leg(Axis::Column, Increase, 1, visit);
}

Cell* SpiralAlgo::TryGetEmptyCell(CellId cellId) {
    Reset(cellId);
    const auto isEmpty = [](Cell& c) { return c.IsEmpty(); };
    for (int turn = 0; !WalkOver(turn); ++turn)
        if (Cell* found = Turn(isEmpty)) return found;
    return nullptr;
}

std::vector<Cell*> SpiralAlgo::GetCellsByRound(CellId cellId, int round) {
    Reset(cellId);
    std::vector<Cell*> out;
    const int n = std::max(round, 0);
    if (n == 0) return out;
    const auto collect = [&](Cell& c) {
        out.push_back(&c);
        return false;
    };
    for (int turn = 0; turn < n; ++turn) Turn(collect);
    // One turn visits 6 of the first ring's 8 cells and stops at (r+1, c+1). Step 0 keeps the row
    // length at 2, which adds (r, c+1) and (r-1, c+1) without entering the next ring.
    Leg(Axis::Row, Decrease, 0, collect);  // closes the outermost ring
    return out;
}

std::vector<Cell*> SpiralAlgo::GetEmptyCellList(CellId cellId) {
    Reset(cellId);
    std::vector<Cell*> out;
    if (totalSteps_ < 1) return out;
    const auto collect = [&](Cell& c) {
        if (c.IsEmpty()) out.push_back(&c);
        return false;
    };
    for (int turn = 0; !WalkOver(turn); ++turn) Turn(collect);
    return out;
}

}  // namespace dunmere::board
