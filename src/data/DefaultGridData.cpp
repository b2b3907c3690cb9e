#include "data/DefaultGridData.hpp"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "board/BaseItemPlayerData.hpp"
#include "data/ContentFile.hpp"

namespace dunmere::data {

using Json = nlohmann::ordered_json;

std::optional<DefaultGridData> DefaultGridData::Load(const std::filesystem::path& file) {
    auto text = ReadContentFile(file, "start layout");
    if (!text) return std::nullopt;
    auto grid = Parse(*text);
    if (!grid) spdlog::error("start layout: {} is not a start layout", file.string());
    return grid;
}

std::optional<DefaultGridData> DefaultGridData::Parse(const std::string& text) {
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    DefaultGridData grid;
    board::ReadRecordMember(j, "row", grid.row);
    board::ReadRecordMember(j, "column", grid.column);
    board::ReadRecordMember(j, "defaultRewardStackData", grid.defaultRewardStackData);
    if (grid.row <= 0 || grid.column <= 0) return std::nullopt;
    auto live = j.find("liveGridData");
    if (live == j.end()) return grid;
    if (live->is_string()) {
        grid.liveGridData = live->get<std::string>();
        return grid;
    }
    if (!live->is_object()) return std::nullopt;
    // Designers write each cell's item record as an object; the saved board keeps it as nested text.
    Json board = *live;
    if (auto cells = board.find("gridData"); cells != board.end() && cells->is_array())
        for (Json& cell : *cells)
            if (auto data = cell.find("data"); data != cell.end() && data->is_object())
                if (auto item = data->find("itemData"); item != data->end() && item->is_object()) *item = item->dump();
    grid.liveGridData = board.dump();
    return grid;
}

}  // namespace dunmere::data
