// Builds the board's item animations into the board scene: the handler with its flight, pulse and slide
// components, tuned from content/board/item_animations.json, and the travel layer items fly under.
#pragma once

#include <string>

#include "platform/Json.hpp"

#include "data/ContentReader.hpp"
#include "engine/Scene.hpp"

namespace dunmere::board::animation {

class ItemAnimationHandler;

inline constexpr const char* ITEM_ANIMATION_FILE = "board/item_animations.json";

// The handler of the scene; values missing from the tuning keep the built-in ones.
ItemAnimationHandler& BuildItemAnimations(engine::Scene& scene, const data::ContentValue& tuning);
ItemAnimationHandler& BuildItemAnimations(engine::Scene& scene, const nlohmann::ordered_json& tuning);
// The same with the tuning read from content: a file that is missing or broken, and each value in it that does
// not read, is named in an error line and leaves the built-in values.
ItemAnimationHandler& BuildItemAnimations(engine::Scene& scene);

}  // namespace dunmere::board::animation
