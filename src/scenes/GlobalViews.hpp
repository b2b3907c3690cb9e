// Builds the global view registry of the boot scene with its views: loading, transition, no-internet
// and quit. They draw over everything and stay across scene changes.
#pragma once

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::scenes {

inline constexpr int GLOBAL_CANVAS_ORDER = 100;

void BuildGlobalViews(engine::GameObject& registryObject);

}  // namespace dunmere::scenes
