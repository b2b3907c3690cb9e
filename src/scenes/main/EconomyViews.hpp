// Builds the economy's views into the town registry: the top bar over the town and the board, the effects
// view with one flight per currency, the reward stack flight, the reward toast and the chest tooltip, the
// economy popups and the chest manager, from content/economy/effects.json.
#pragma once

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/ui/MainUIManager.hpp"

namespace dunmere::scenes::main {

inline constexpr const char* ECONOMY_EFFECTS_FILE = "economy/effects.json";
// The counters stand under the town's popups (which raise them when they need them), the flights over all.
inline constexpr int TOPBAR_COUNTER_ORDER = 9;
inline constexpr int EFFECTS_ORDER = 60;

void BuildEconomyViews(engine::Scene& scene, engine::GameObject& registryObject, frame::ui::MainUIManager& registry);

}  // namespace dunmere::scenes::main
