// TutorialContent reads the designers' tutorials (content/tutorial/tutorials.json) and builds the
// tutorials of one scene: each tutorial names its type, the scene it lives in ("board" or "town"), its
// runs and its ordered steps; each step its kind, its fields and its pieces; pieces name their targets
// (board cells as [row, column], interface targets by their registered name, finders, town buildings by
// area and building id) and their click actions. Kinds are looked up in fixed tables by name.
//
// A tutorial with an unknown kind, type or finder, a target name the interface does not register, a cell
// outside the board or a click action without the step it acts on is a content error naming the file
// and the tutorial, and that tutorial is left out; the others are built.
#pragma once

#include <string_view>
#include <vector>

#include "data/ContentReader.hpp"
#include "tutorial/TutorialType.hpp"

namespace dunmere::engine {
class GameObject;
class Scene;
}  // namespace dunmere::engine

namespace dunmere::tutorial {

inline constexpr const char* TUTORIALS_FILE = "tutorial/tutorials.json";
inline constexpr const char* BOARD_TUTORIALS = "board";
inline constexpr const char* TOWN_TUTORIALS = "town";

// Builds the tutorials of that scene from the document under `parent` (one object each); the types built.
std::vector<TutorialType> BuildTutorials(engine::GameObject& parent, const data::ContentValue& root, std::string_view scene,
                                         int boardRows, int boardColumns);
// The same from the content file, in a new object of the scene.
std::vector<TutorialType> BuildTutorials(engine::Scene& scene, std::string_view which);

}  // namespace dunmere::tutorial
