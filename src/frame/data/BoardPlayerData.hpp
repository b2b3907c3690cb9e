// The board's saved records: each cell keeps its item's record as JSON text nested as a string, the empty
// text being an empty cell.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/BoardIds.hpp"

namespace dunmere::frame {

struct CellPlayerData {
    std::string itemData;
    bool operator==(const CellPlayerData&) const = default;
};

struct CellData {
    board::CellId cellId;
    CellPlayerData data;
    bool operator==(const CellData&) const = default;
};

struct BoardPlayerData {
    std::vector<CellData> gridData;
    bool operator==(const BoardPlayerData&) const = default;
};

void to_json(nlohmann::ordered_json& j, const CellPlayerData& v);
void from_json(const nlohmann::ordered_json& j, CellPlayerData& v);
void to_json(nlohmann::ordered_json& j, const CellData& v);
void from_json(const nlohmann::ordered_json& j, CellData& v);
void to_json(nlohmann::ordered_json& j, const BoardPlayerData& v);
void from_json(const nlohmann::ordered_json& j, BoardPlayerData& v);

}  // namespace dunmere::frame
