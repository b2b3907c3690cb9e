// Registers the tapped source with the board: its asset class with the catalogue and its object
// template (the item's look, the clock over it and its two animator states) with the item factory.
#pragma once

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::board {
class BaseItem;
}

namespace dunmere::board::sources {

void RegisterSourceKind();
// The tapped source's object template.
BaseItem& BuildSourceObject(engine::GameObject& object);

}  // namespace dunmere::board::sources
