// Registers the plain item kinds (plain, servable, wrapped, collectible, balloon and box items): their
// asset classes with the catalogue and their object templates with the item factory.
#pragma once

#include <string>

#include "engine/Math.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::world2d {
class SpriteRenderer;
}

namespace dunmere::board::items {

void RegisterPlainItemKinds();
// A picture on a child of an item object (a cover, a ribbon, a mark), on the board's layer.
engine::world2d::SpriteRenderer& AddSprite(engine::GameObject& object, const char* name, const std::string& sprite,
                                           float size, int order, engine::Vec3 at = {});

}  // namespace dunmere::board::items
