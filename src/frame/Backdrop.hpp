// Builds a scene's backdrop from its content file: a plain or pictured quad behind everything and a few
// decorations, on the layer that scene's camera draws.
//
//   {"background": {"sprite": "", "color": "#7FB36A", "size": [8, 12]},
//    "decorations": [{"sprite": "emoji:🏰", "position": [0, 1.5], "size": 2}]}
#pragma once

#include <filesystem>
#include <string>

#include "data/ContentReader.hpp"
#include "engine/Math.hpp"
#include "engine/Scene.hpp"

namespace dunmere::engine::world2d {
class SpriteRenderer;
}

namespace dunmere::frame {

// `file` is under the content folder. A file that is missing or broken is named in an error line and gives a
// plain grey backdrop; a value in it that does not read keeps its default, with an error line.
void BuildBackdrop(engine::Scene& scene, const std::filesystem::path& file, int layer);

// [x, y]; a value that is not a pair keeps the fallback, with an error line.
engine::Vec2 ReadVec2(const data::ContentValue& j, engine::Vec2 fallback);
// One picture under parent from {"sprite", "color", "position", "size": side or [w, h], "order"}; order is
// the sorting order unless the entry names its own.
engine::world2d::SpriteRenderer& AddSprite(engine::GameObject& parent, const std::string& name, int layer,
                                          const data::ContentValue& j, int order);

}  // namespace dunmere::frame
