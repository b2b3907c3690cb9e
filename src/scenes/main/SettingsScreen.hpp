// Builds the settings popup, the give-up confirmation and the rate-us popup into the town's view registry, with the links
// and the version from content/ui/settings.json.
#pragma once

#include "frame/ui/MainUIManager.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::scenes::main {

inline constexpr const char* SETTINGS_CONTENT = "ui/settings.json";

void BuildSettings(engine::GameObject& registryObject, frame::ui::MainUIManager& registry);

}  // namespace dunmere::scenes::main
