// ServableItemPlayerData is the saved record of a servable item: the base members and the time it was made.
#pragma once

#include "board/BaseItemPlayerData.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::board::items {

struct ServableItemPlayerData : BaseItemPlayerData {
    // Kept for the record; the game does not read it.
    platform::DateTime spawnedTime;

protected:
    void WriteMembers(nlohmann::ordered_json& j) const override;
    void ReadMembers(const nlohmann::ordered_json& j) override;
};

}  // namespace dunmere::board::items
