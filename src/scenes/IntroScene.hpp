// Builds the boot scene "Intro": one switched-off object per manager of the boot list, each with its
// loading gate and the components the ManagerCatalog gives it, and the ManagerLoader that starts them.
#pragma once

#include "engine/Scene.hpp"
#include "scenes/BootList.hpp"

namespace dunmere::scenes {

inline constexpr const char* INTRO_BOOT_LIST = "scenes/intro.json";

// A name the catalog doesn't know is logged and left out, so the rest of start-up still runs.
void BuildIntroScene(engine::Scene& scene, const BootList& list);

}  // namespace dunmere::scenes
