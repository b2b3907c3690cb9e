// Registers the builders of the game's scenes ("Intro", "Main", "Gameplay") with a World.
#pragma once

#include "engine/World.hpp"

namespace dunmere::scenes {

void RegisterScenes(engine::World& world);

}  // namespace dunmere::scenes
