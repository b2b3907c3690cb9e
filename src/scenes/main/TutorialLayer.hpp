// Builds the tutorial layer into the town's view registry: the input blocker, the overlay pieces, the
// holes' frames, the highlight handle, the hand and the dialogue bubble, with the look and speeds of
// content/tutorial/view.json. It draws over every popup of the game and under the start-up screens.
#pragma once

#include "frame/ui/MainUIManager.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::scenes::main {

inline constexpr const char* TUTORIAL_VIEW_CONTENT = "tutorial/view.json";
inline constexpr int TUTORIAL_CANVAS_ORDER = 50;

void BuildTutorialLayer(engine::GameObject& registryObject, frame::ui::MainUIManager& registry);

}  // namespace dunmere::scenes::main
