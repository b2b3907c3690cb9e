/*
 * Restores a player record from its saved JSON text, logging what could not be read.
 */
#include "frame/PlayerData.hpp"

#include <spdlog/spdlog.h>

namespace dunmere::frame {

std::optional<PlayerData> PlayerData::FromJson(const std::string& text, std::string* error) {
    // Empty text is not valid JSON, so it must be caught before parsing.
    if (text.empty()) return PlayerData{};
    platform::JsonReadReport report;
    auto record = platform::FromJsonTextTolerant<PlayerData>(text, report, error);
    for (const auto& skipped : report.Skipped())
        spdlog::error("The saved player data: {}; it keeps its default", skipped.Text());
    return record;
}

}  // namespace dunmere::frame
