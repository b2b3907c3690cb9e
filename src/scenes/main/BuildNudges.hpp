// Builds the idle nudges of the town and the board from content/tutorial/nudges.json: the manager with its
// lists and wait, and the pointing hand over the town's views.
#pragma once

namespace dunmere::engine {
class GameObject;
class Scene;
}  // namespace dunmere::engine

namespace dunmere::scenes::main {

inline constexpr const char* NUDGES_CONTENT = "tutorial/nudges.json";

void BuildNudges(engine::Scene& scene, engine::GameObject& townViews);

}  // namespace dunmere::scenes::main
