// Builds a scene's backdrop from its content file: a plain or pictured quad behind everything and a few
// decorations, on the layer that scene's camera draws.
//
//   {"background": {"sprite": "", "color": "#7FB36A", "size": [8, 12]},
//    "decorations": [{"sprite": "emoji:🏰", "position": [0, 1.5], "size": 2}]}
#pragma once

#include <filesystem>

#include "engine/Scene.hpp"

namespace dunmere::scenes {

// `file` is under the content folder. A file that is missing or broken is named in an error line and gives a
// plain grey backdrop; a value in it that does not read keeps its default, with an error line.
void BuildBackdrop(engine::Scene& scene, const std::filesystem::path& file, int layer);

}  // namespace dunmere::scenes
