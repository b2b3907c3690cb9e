// The board's saved records: each cell keeps its item's record as JSON text nested as a string, the empty
// text being an empty cell.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/BoardIds.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::frame {

struct CellPlayerData {
    std::string itemData;
    // A save of the whole board escapes only the records that changed since the last one.
    platform::JsonStringCache itemDataJson;
    bool operator==(const CellPlayerData&) const = default;
};
DUNMERE_RECORD(CellPlayerData, itemData)
[[maybe_unused]] inline void DunmereJsonAppend(std::string& out, const CellPlayerData& data) {
    out += "{\"itemData\":";
    data.itemDataJson.Append(out, data.itemData);
    out += '}';
}

struct CellData {
    board::CellId cellId;
    CellPlayerData data;
    // The record exactly as it was saved, when it does not read as a cell record (a cell id that is not
    // two whole numbers, or an item text that is no text). Such a record names no cell: it is never
    // loaded and is written back untouched, so a later build that can read it still finds it.
    std::optional<platform::Json> unreadRecord;
    bool operator==(const CellData&) const = default;
};

namespace cell_data_detail {
inline bool ReadWholeNumber(const platform::Json& in, const char* name, int32_t& value) {
    auto it = in.find(name);
    if (it == in.end() || !it->is_number_integer()) return false;
    if (it->is_number_unsigned()) {
        const auto u = it->get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        value = static_cast<int32_t>(u);
        return true;
    }
    const auto i = it->get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(i);
    return true;
}

// A cell id counts only with both members as whole numbers: read leniently, "3" or 3.5 would become 0 and
// the item would land on another cell.
inline bool ReadCellData(const platform::Json& in, CellData& cell) {
    if (!in.is_object()) return false;
    auto id = in.find("cellId");
    if (id == in.end() || !id->is_object()) return false;
    if (!ReadWholeNumber(*id, "row", cell.cellId.row) || !ReadWholeNumber(*id, "column", cell.cellId.column))
        return false;
    auto data = in.find("data");
    if (data == in.end() || data->is_null()) return true;
    if (!data->is_object()) return false;
    auto item = data->find("itemData");
    if (item == data->end() || item->is_null()) return true;
    if (!item->is_string()) return false;
    cell.data.itemData = item->get<std::string>();
    return true;
}
}  // namespace cell_data_detail

// The mapping of CellData, written by hand so that a record that does not read (even one that is no
// object) is kept whole rather than failing the saved board.
[[maybe_unused]] inline void to_json(platform::Json& out, const CellData& cell) {
    if (cell.unreadRecord) {
        out = *cell.unreadRecord;
        return;
    }
    out = platform::Json::object();
    platform::json_detail::WriteMember(out, "cellId", cell.cellId);
    platform::json_detail::WriteMember(out, "data", cell.data);
}
[[maybe_unused]] inline void DunmereJsonAppend(std::string& out, const CellData& cell) {
    if (cell.unreadRecord) return platform::AppendJsonText(out, *cell.unreadRecord);
    out += "{\"cellId\":";
    platform::AppendJsonText(out, cell.cellId);
    out += ",\"data\":";
    platform::AppendJsonText(out, cell.data);
    out += '}';
}
[[maybe_unused]] inline void from_json(const platform::Json& in, CellData& cell) {
    CellData read;
    if (!cell_data_detail::ReadCellData(in, read)) {
        read = CellData{};
        read.unreadRecord = in;
    }
    cell = std::move(read);
}

struct BoardPlayerData {
    std::vector<CellData> gridData;
    bool operator==(const BoardPlayerData&) const = default;
};
DUNMERE_RECORD(BoardPlayerData, gridData)

}  // namespace dunmere::frame
