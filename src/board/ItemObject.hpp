// The standard look of a board item object, shared by the kinds' templates: a tier-coloured tile with
// the item's picture on it, the last-tier tick, all in one sorting group on the board's item layer.
#pragma once

#include <string>

#include "board/BaseItem.hpp"
#include "engine/AddComponent.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::board {

// Sorting layers of the board, in front of the backdrop.
inline constexpr const char* BOARD_SORTING_LAYER = "Board";
inline constexpr const char* ITEM_SORTING_LAYER = "Items";
// Items rest at this scale under the factory and the travel layer.
inline constexpr float ITEM_REST_SCALE = 0.75f;
// Makes the board's sorting layers, the cells' behind the items'; safe to call again.
void EnsureBoardSortingLayers();
// The world layer of everything the board camera draws and the board's picking ray hits.
int BoardWorldLayer();

// Puts the renderers, the tick and the sorting group on the object, then the kind; wires the kind's
// picture, tile, tick and sorting group.
void BuildItemLook(engine::GameObject& object, BaseItem& item);

template <typename Kind> BaseItem& BuildItemObject(engine::GameObject& object) {
    Kind& item = engine::AddComponentTo<Kind>(object);
    BuildItemLook(object, item);
    return item;
}

}  // namespace dunmere::board
