#include "board/ItemObject.hpp"

#include "engine/Transform.hpp"
#include "engine/world2d/SortingGroup.hpp"
#include "engine/world2d/SortingLayers.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "scenes/MainScene.hpp"

namespace dunmere::board {

namespace {
// Sizes in the item's own units (a cell is one unit before the rest scale).
constexpr float TILE_SIZE = 0.94f;
constexpr float PICTURE_SIZE = 0.72f;
constexpr float TICK_SIZE = 0.3f;
}  // namespace

int BoardWorldLayer() { return scenes::BOARD_LAYER; }

void BuildItemLook(engine::GameObject& object, BaseItem& item) {
    using engine::world2d::SpriteRenderer;
    object.layer = BoardWorldLayer();
    object.transform().localScale = {ITEM_REST_SCALE, ITEM_REST_SCALE, 1};
    auto& group = object.AddComponent<engine::world2d::SortingGroup>();
    group.sortingLayerID = engine::world2d::SortingLayers::Add(ITEM_SORTING_LAYER);

    engine::GameObject* tileObject = object.CreateChild("Tile");
    tileObject->layer = BoardWorldLayer();
    auto& tile = tileObject->AddComponent<SpriteRenderer>();
    tile.size = {TILE_SIZE, TILE_SIZE};
    tile.sortingOrder = 0;

    engine::GameObject* pictureObject = object.CreateChild("Picture");
    pictureObject->layer = BoardWorldLayer();
    auto& picture = pictureObject->AddComponent<SpriteRenderer>();
    picture.size = {PICTURE_SIZE, PICTURE_SIZE};
    picture.sortingOrder = 1;

    engine::GameObject* tickObject = object.CreateChild("MaxTick");
    tickObject->layer = BoardWorldLayer();
    tickObject->transform().localPosition = {0.32f, -0.32f, 0};
    auto& tick = tickObject->AddComponent<SpriteRenderer>();
    tick.SetSprite("emoji:✅");
    tick.size = {TICK_SIZE, TICK_SIZE};
    tick.sortingOrder = 2;
    tickObject->SetActive(false);

    item.spriteRenderer = &picture;
    item.tileRenderer = &tile;
    item.maxTick = tickObject;
    item._sortingGroup = &group;
}

}  // namespace dunmere::board
