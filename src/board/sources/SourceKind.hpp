// Registers the sources with the board: the asset classes of the tapped, automatic and breakable sources
// with the catalogue and their object templates with the item factory (the charged sources' with the
// clock over the item and its two animator states).
#pragma once

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::board {
class BaseItem;
}
namespace dunmere::board::clock {
class SourceTimerClock;
}

namespace dunmere::board::sources {

void RegisterSourceKind();
// The tapped source's object template.
BaseItem& BuildSourceObject(engine::GameObject& object);
// The automatic source's object template.
BaseItem& BuildAutomaticSourceObject(engine::GameObject& object);
// The clock every timed item shows over itself (switched off until a timer runs), as a child of the object.
clock::SourceTimerClock& BuildTimerClock(engine::GameObject& object);

}  // namespace dunmere::board::sources
