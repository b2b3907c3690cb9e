// Registers the builders of the game's scenes ("Intro", "Main", "Gameplay") with a World.
#pragma once

#include <functional>

#include "engine/World.hpp"

namespace dunmere::scenes {

// `cannotStart` runs when the boot scene cannot be built (its boot list is missing or broken, an error line
// says which): the game has nothing to start, so the shell stops it rather than showing a still screen.
void RegisterScenes(engine::World& world, std::function<void()> cannotStart = {});

}  // namespace dunmere::scenes
