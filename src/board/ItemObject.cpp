#include "board/ItemObject.hpp"

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SortingGroup.hpp"
#include "engine/world2d/SortingLayers.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "engine/world2d/TextRenderer.hpp"
#include "frame/WorldLayers.hpp"

namespace dunmere::board {

namespace {
// Sizes in the item's own units (a cell is one unit before the rest scale).
constexpr float TILE_SIZE = 0.94f;
constexpr float PICTURE_SIZE = 0.72f;
constexpr float TICK_SIZE = 0.3f;
// The look of the item's tile, with its tier's badge in the top-left corner (vector art under
// content/sprites/ui/).
constexpr const char* TILE_SPRITE = "ui/tile.svg";
// The tier's number, from the tile's top-left corner, on the badge's middle.
constexpr float TIER_FONT_SIZE = 0.15f;
constexpr engine::Vec2 TIER_TEXT_BOX{0.79f, 0.86f};
}  // namespace

int BoardWorldLayer() { return frame::BOARD_LAYER; }

void EnsureBoardSortingLayers() {
    using engine::world2d::SortingLayers;
    if (SortingLayers::Exists(BOARD_SORTING_LAYER) && SortingLayers::Exists(ITEM_SORTING_LAYER) &&
        SortingLayers::ValueOf(SortingLayers::NameToId(BOARD_SORTING_LAYER)) <
            SortingLayers::ValueOf(SortingLayers::NameToId(ITEM_SORTING_LAYER)))
        return;
    // Whichever was used first, the cells go right behind the items, in front of what was there before.
    std::vector<std::string> names = SortingLayers::Names();
    std::erase(names, std::string(BOARD_SORTING_LAYER));
    std::erase(names, std::string(ITEM_SORTING_LAYER));
    names.push_back(BOARD_SORTING_LAYER);
    names.push_back(ITEM_SORTING_LAYER);
    SortingLayers::SetOrder(names);
}

void BuildItemLook(engine::GameObject& object, BaseItem& item) {
    using engine::world2d::SpriteRenderer;
    object.layer = BoardWorldLayer();
    object.transform().localScale = {ITEM_REST_SCALE, ITEM_REST_SCALE, 1};
    auto& group = object.AddComponent<engine::world2d::SortingGroup>();
    EnsureBoardSortingLayers();
    group.sortingLayerID = engine::world2d::SortingLayers::NameToId(ITEM_SORTING_LAYER);

    engine::GameObject* tileObject = object.CreateChild("Tile");
    tileObject->layer = BoardWorldLayer();
    auto& tile = tileObject->AddComponent<SpriteRenderer>();
    tile.SetSprite(TILE_SPRITE);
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

    // The tier's number sits on the badge drawn in the tile's top-left corner; the tile's own object
    // carries it, so that it costs the frame no transform of its own.
    auto& tierText = tileObject->AddComponent<engine::world2d::TextRenderer>();
    tierText.fontSize = TIER_FONT_SIZE;
    tierText.bold = true;
    tierText.alignment = engine::TextAlign::UpperLeft;
    tierText.size = TIER_TEXT_BOX;
    tierText.sortingOrder = 3;

    item.spriteRenderer = &picture;
    item.tierText = &tierText;
    item.tileRenderer = &tile;
    item.maxTick = tickObject;
    item._sortingGroup = &group;
}

}  // namespace dunmere::board
