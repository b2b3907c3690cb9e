#include "frame/PlayerData.hpp"

namespace dunmere::frame {

std::optional<PlayerData> PlayerData::FromJson(const std::string& text, std::string* error) {
    if (text.empty()) return PlayerData{};
    return platform::FromJsonText<PlayerData>(text, error);
}

}  // namespace dunmere::frame
