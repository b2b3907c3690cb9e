// DefaultGridData is the board's start layout: its size, the saved-board text the first start begins
// from, and the items put on the reward stack at the first start.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"

namespace dunmere::data {

class DefaultGridData {
public:
    // Editor-only: nothing reads them at run time.
    bool Edit = false;
    std::string testGridData;

    int32_t row = 0;
    int32_t column = 0;
    // The JSON text of a BoardPlayerData.
    std::string liveGridData;
    std::vector<board::ItemId> defaultRewardStackData;

    int32_t Row() const { return row; }
    int32_t Column() const { return column; }
    const std::string& GridData() const { return liveGridData; }
    const std::vector<board::ItemId>& DefaultRewardStackData() const { return defaultRewardStackData; }

    // Reads {"row", "column", "gridData": [...cells...], "defaultRewardStackData": [...]} where gridData is
    // the start layout in the saved board's own form; none (with a log line) when the file is missing or
    // is not such an object.
    static std::optional<DefaultGridData> Load(const std::filesystem::path& file);
    static std::optional<DefaultGridData> Parse(const std::string& text);
};

inline constexpr const char* DEFAULT_GRID_DATA_FILE = "board/start_layout.json";

}  // namespace dunmere::data
