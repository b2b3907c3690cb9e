// DefaultGridData is the board's start layout: its size, the saved-board text the first start begins
// from, and the items put on the reward stack at the first start.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/BoardIds.hpp"
#include "data/ContentReader.hpp"

namespace dunmere::data {

inline constexpr const char* DEFAULT_GRID_DATA_FILE = "board/start_layout.json";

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
    // the start layout in the saved board's own form; none (with an error line naming the file) when the
    // file is missing, is not such an object or gives no size. A side beyond 1..MAX_SIDE is cut to the bound.
    static std::optional<DefaultGridData> Load(const std::filesystem::path& file);
    static std::optional<DefaultGridData> Parse(const std::string& text, const std::string& file = DEFAULT_GRID_DATA_FILE);

    // A board side longer than this cannot be shown on a phone, and every cell is an object of the scene.
    static constexpr int32_t MAX_SIDE = 30;

private:
    static std::optional<DefaultGridData> Read(const ContentReader& file);
};

}  // namespace dunmere::data
