// Registers the plain item kinds (plain, servable, wrapped, collectible, balloon and box items): their
// asset classes with the catalogue and their object templates with the item factory.
#pragma once

namespace dunmere::board::items {

void RegisterPlainItemKinds();

}  // namespace dunmere::board::items
