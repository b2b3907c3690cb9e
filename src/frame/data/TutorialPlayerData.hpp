// The saved record of one tutorial, kept in the player data under the tutorial's name.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tutorial/TutorialType.hpp"

namespace dunmere::frame {

enum class TutorialState { None = 0, Running = 1, Complete = 2 };

struct TutorialPlayerData {
    tutorial::TutorialType type = tutorial::TutorialType::None;
    TutorialState state = TutorialState::None;
    int lastRunningStep = 0;
    int playedCount = 0;
    bool IsCompleted() const { return state == TutorialState::Complete; }
    bool operator==(const TutorialPlayerData&) const = default;
};

// The names the tutorial map is keyed by in the saved JSON.
std::string TutorialTypeName(tutorial::TutorialType type);
std::optional<tutorial::TutorialType> TutorialTypeFromName(const std::string& name);

void to_json(nlohmann::ordered_json& j, const TutorialPlayerData& v);
void from_json(const nlohmann::ordered_json& j, TutorialPlayerData& v);

}  // namespace dunmere::frame
