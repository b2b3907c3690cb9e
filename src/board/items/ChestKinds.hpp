// Registers the chest kinds with the board: the static, dynamic, hero and item chests' asset classes
// with the catalogue and their object templates (the chest's look, the clock, the ready effect and the
// sign of a chest waiting to be opened) with the item factory.
#pragma once

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::board {
class BaseItem;
}

namespace dunmere::board::items {

void RegisterChestKinds();
// The object templates.
BaseItem& BuildStaticChestObject(engine::GameObject& object);
BaseItem& BuildDynamicChestObject(engine::GameObject& object);
BaseItem& BuildHeroChestObject(engine::GameObject& object);
BaseItem& BuildItemChestObject(engine::GameObject& object);

}  // namespace dunmere::board::items
