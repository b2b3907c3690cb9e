/*
 * Turns the start layout file into a DefaultGridData; Load and Parse differ only in where the text
 * comes from and share Read. The size is required, while the reward stack and the layout may be
 * missing.
 */
#include "data/DefaultGridData.hpp"

#include "data/ContentReader.hpp"

namespace dunmere::data {

using platform::Json;

std::optional<DefaultGridData> DefaultGridData::Load(const std::filesystem::path& file) {
    return Read(ContentReader::Open(file, "the built-in 7 by 9 board is used"));
}

std::optional<DefaultGridData> DefaultGridData::Parse(const std::string& text, const std::string& file) {
    return Read(ContentReader::Parse(text, file, "the built-in 7 by 9 board is used"));
}

std::optional<DefaultGridData> DefaultGridData::Read(const ContentReader& file) {
    if (!file.Ok()) return std::nullopt;
    const ContentValue j = file.Root();
    DefaultGridData grid;
    // ReadBounded also returns true for a value it had to cut, so a row of 50 becomes 30 and still
    // counts as sized; a missing or unreadable side fails.
    const bool sized = j.ReadBounded("row", grid.row, 1, MAX_SIDE) && j.ReadBounded("column", grid.column, 1, MAX_SIDE);
    if (!sized) {
        j.Error("the board needs \"row\" and \"column\"; the built-in 7 by 9 board is used");
        return std::nullopt;
    }
    j.ReadMember("defaultRewardStackData", grid.defaultRewardStackData);
    const ContentValue live = j["liveGridData"];
    if (!live.Exists()) return grid;
    // A layout that is not an object is read as ready-made board text, without conversion.
    if (!live.IsObject()) return live.Read(grid.liveGridData) ? std::optional(grid) : std::nullopt;
    // Designers write each cell's item record as an object; the saved board keeps it as nested text.
    Json board = live.Raw();
    // board is a copy, so the rewrite leaves the reader's document alone. An itemData of {"a":1}
    // becomes a string holding that text; one that is already a string stays as it is.
    if (auto cells = board.find("gridData"); cells != board.end() && cells->is_array())
        for (Json& cell : *cells)
            if (auto data = cell.find("data"); data != cell.end() && data->is_object())
                if (auto item = data->find("itemData"); item != data->end() && item->is_object()) *item = item->dump();
    grid.liveGridData = board.dump();
    return grid;
}

}  // namespace dunmere::data
