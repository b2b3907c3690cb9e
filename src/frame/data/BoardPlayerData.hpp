// The board's saved records: each cell keeps its item's record as JSON text nested as a string, the empty
// text being an empty cell.
#pragma once

#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::frame {

struct CellPlayerData {
    std::string itemData;
    bool operator==(const CellPlayerData&) const = default;
};
DUNMERE_RECORD(CellPlayerData, itemData)

struct CellData {
    board::CellId cellId;
    CellPlayerData data;
    bool operator==(const CellData&) const = default;
};
DUNMERE_RECORD(CellData, cellId, data)

struct BoardPlayerData {
    std::vector<CellData> gridData;
    bool operator==(const BoardPlayerData&) const = default;
};
DUNMERE_RECORD(BoardPlayerData, gridData)

}  // namespace dunmere::frame
