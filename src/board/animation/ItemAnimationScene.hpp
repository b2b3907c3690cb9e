// Builds the board's item animations into the board scene: the handler with its flight, pulse and slide
// components, tuned from content/board/item_animations.json, and the travel layer items fly under.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Scene.hpp"

namespace dunmere::board::animation {

class ItemAnimationHandler;

inline constexpr const char* ITEM_ANIMATION_FILE = "board/item_animations.json";

// The handler of the scene; values missing from the tuning keep the built-in ones.
ItemAnimationHandler& BuildItemAnimations(engine::Scene& scene, const nlohmann::ordered_json& tuning);
// The same with the tuning read from content (a file that is missing or broken is logged).
ItemAnimationHandler& BuildItemAnimations(engine::Scene& scene);

}  // namespace dunmere::board::animation
