/*
 * Builds the objects of the plain item kinds and makes them known to the catalogue and the
 * factory. RegisterPlainItemKinds hands the factory one build function per type; a kind with extra
 * parts has its own builder, which starts from BuildItemObject and then hangs child objects on the
 * result. AddSprite makes the picture children and puts them on the board's layer. The builders
 * store the parts that change later in the item, and hide the green tick and the level lock until
 * they are wanted.
 */
#include "board/items/PlainItemKinds.hpp"

#include "board/ItemFactory.hpp"
#include "board/ItemObject.hpp"
#include "board/animation/EmptyBoxUnlockAnimation.hpp"
#include "board/items/BalloonItem.hpp"
#include "board/items/BalloonItemDataSO.hpp"
#include "board/items/BoxItem.hpp"
#include "board/items/CollectibleItem.hpp"
#include "board/items/CollectibleItemDataSO.hpp"
#include "board/items/ServableItem.hpp"
#include "board/items/SimpleItem.hpp"
#include "board/items/WrappedItem.hpp"
#include "data/ItemDataSOKinds.hpp"
#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "engine/world2d/TextRenderer.hpp"

namespace dunmere::board::items {

namespace {
// The box covers, in the order a saved spriteIndex picks them.
const std::vector<std::string> BOX_COVERS = {"emoji:📦", "emoji:🎁", "emoji:🧺"};
// The cover sits in a corner so that the player sees what the box holds.
constexpr float COVER_SIZE = 0.46f;
// Right of the middle and below it, since y points up.
const engine::Vec3 COVER_AT{0.2f, -0.2f, 0};
const std::string LEVEL_LOCK_SPRITE = "emoji:🔒";
constexpr float LEVEL_LOCK_SIZE = 0.44f;
const engine::Vec3 LEVEL_LOCK_AT{0.18f, -0.16f, 0};
// On the lock's body, below its shackle.
const engine::Vec3 LEVEL_NUMBER_AT{0, -0.07f, 0};
constexpr float LEVEL_NUMBER_SIZE = 0.17f;
constexpr float GREEN_TICK_SIZE = 0.28f;
constexpr float RIBBON_SIZE = 0.4f;
const engine::Vec3 RIBBON_AT{0, 0.3f, 0};


BaseItem& BuildServable(engine::GameObject& object) {
    BaseItem& item = BuildItemObject<ServableItem>(object);
    auto& tick = AddSprite(object, "GreenTick", "emoji:✔️", GREEN_TICK_SIZE, 3, {-0.32f, -0.32f, 0});
    // Hidden until ServableItem::SetOrderStateSprite finds an order that wants the item.
    tick.gameObject().SetActive(false);
    // The cast holds because BuildItemObject has just made a ServableItem on this object.
    static_cast<ServableItem&>(item).greenTickGO = &tick.gameObject();
    return item;
}

BaseItem& BuildBox(engine::GameObject& object) {
    auto& box = static_cast<BoxItem&>(BuildItemObject<BoxItem>(object));
    box.CanMove = false;
    box.maskSprites = BOX_COVERS;
    // front() supplies the starting picture, so BOX_COVERS must keep at least one entry.
    box.maskSpriteRenderer = &AddSprite(object, "Cover", BOX_COVERS.front(), COVER_SIZE, 4, COVER_AT);
    // A level-locked cell's box shows a lock with the opening level in the cover's place.
    auto& lock = AddSprite(object, "LevelLock", LEVEL_LOCK_SPRITE, LEVEL_LOCK_SIZE, 4, LEVEL_LOCK_AT);
    // As a child of the lock the number hides and shows with it, and its offset adds to the
    // lock's: -0.16 and -0.07 put it 0.23 below the box's middle.
    engine::GameObject* number = lock.gameObject().CreateChild("Level");
    // AddSprite does not make this child, so its layer is set here.
    number->layer = BoardWorldLayer();
    number->transform().localPosition = LEVEL_NUMBER_AT;
    auto& text = number->AddComponent<engine::world2d::TextRenderer>();
    text.fontSize = LEVEL_NUMBER_SIZE;
    text.bold = true;
    text.color = engine::Color::FromHex("#3B2A14");
    // One above the lock's 4, so that the number is drawn on top of it.
    text.sortingOrder = 5;
    box.levelLockText = &text;
    box.levelLockObject = &lock.gameObject();
    lock.gameObject().SetActive(false);
    box.baseSpriteRenderer = box.tileRenderer;
    box._emptyBoxUnlockAnimation = &object.AddComponent<animation::EmptyBoxUnlockAnimation>();
    return box;
}
BaseItem& BuildWrapped(engine::GameObject& object) {
    BaseItem& item = BuildItemObject<WrappedItem>(object);
    // Like a box it stays where it was made: only its twin dropped onto it unwraps it.
    item.CanMove = false;
    AddSprite(object, "Ribbon", "emoji:🎀", RIBBON_SIZE, 3, RIBBON_AT);
    return item;
}
}  // namespace

// The size goes to the renderer and leaves the transform's scale alone, so a child hung on the
// picture, like the level number, is not scaled with it.
engine::world2d::SpriteRenderer& AddSprite(engine::GameObject& object, const char* name, const std::string& sprite,
                                           float size, int order, engine::Vec3 at) {
    engine::GameObject* child = object.CreateChild(name);
    child->layer = BoardWorldLayer();
    child->transform().localPosition = at;
    auto& renderer = child->AddComponent<engine::world2d::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.size = {size, size};
    renderer.sortingOrder = order;
    return renderer;
}

// SimpleItem and ServableItem share one asset class; Wrapped and BoxItem get only a template here.
// The type given must match the kind its builder makes.
void RegisterPlainItemKinds() {
    data::ItemDataSOKinds::Register<data::SimpleItemDataSO>(ItemType::SimpleItem);
    data::ItemDataSOKinds::Register<data::SimpleItemDataSO>(ItemType::ServableItem);
    data::ItemDataSOKinds::Register<CollectibleItemDataSO>(ItemType::Collectible);
    data::ItemDataSOKinds::Register<BalloonItemDataSO>(ItemType::Balloon);
    ItemFactory::RegisterTemplate(ItemType::SimpleItem, BuildItemObject<SimpleItem>);
    ItemFactory::RegisterTemplate(ItemType::ServableItem, BuildServable);
    ItemFactory::RegisterTemplate(ItemType::Wrapped, BuildWrapped);
    ItemFactory::RegisterTemplate(ItemType::Collectible, BuildItemObject<CollectibleItem>);
    ItemFactory::RegisterTemplate(ItemType::Balloon, BuildItemObject<BalloonItem>);
    ItemFactory::RegisterTemplate(ItemType::BoxItem, BuildBox);
}

}  // namespace dunmere::board::items
