/*
 * Ties each chest kind to the asset class for its catalogue entry and to the function that builds
 * its board object. The timed kinds share one template, which adds two marks and a clock to the
 * common item object; the item chest uses the common object as it is. Both registrations of a kind
 * go under the same ItemType, which keeps its asset and its object matched.
 */
#include "board/items/ChestKinds.hpp"

#include <string>

#include "board/ItemFactory.hpp"
#include "board/ItemObject.hpp"
#include "board/items/DynamicChestItem.hpp"
#include "board/items/HeroChestItem.hpp"
#include "board/items/ItemChestItem.hpp"
#include "board/items/PlainItemKinds.hpp"
#include "board/items/StaticChestItem.hpp"
#include "board/clock/SourceTimerClock.hpp"
#include "board/sources/SourceKind.hpp"
#include "data/ItemDataSOKinds.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SpriteRenderer.hpp"

namespace dunmere::board::items {

namespace {
// The two marks share a height and mirror each other in x, 0.6 apart, which is more than either
// size, so they do not cover each other.
constexpr float SIGN_SIZE = 0.34f;
const engine::Vec3 SIGN_AT{0.3f, 0.3f, 0};
constexpr float SPARKLE_SIZE = 0.3f;
const engine::Vec3 SPARKLE_AT{-0.3f, 0.3f, 0};

engine::GameObject& AddMark(engine::GameObject& object, const char* name, const std::string& sprite, float size,
                            engine::Vec3 at) {
    engine::GameObject& mark = AddSprite(object, name, sprite, size, 5, at).gameObject();
    // A mark starts switched off, so a newly built chest shows neither sign until its state calls
    // for one.
    mark.SetActive(false);
    return mark;
}

// Chest has to be a class that declares the three members filled here. The cast is unchecked and
// relies on BuildItemObject having made exactly that class.
template <typename Chest> BaseItem& BuildTimedChest(engine::GameObject& object) {
    auto& chest = static_cast<Chest&>(BuildItemObject<Chest>(object));
    // A lock waits for the double tap; sparkles say the chest gives items.
    chest.openIndicSign = &AddMark(object, "OpenSign", "emoji:🔒", SIGN_SIZE, SIGN_AT);
    chest.activeChestParticls = &AddMark(object, "Ready", "emoji:✨", SPARKLE_SIZE, SPARKLE_AT);
    chest._sourceTimerClock = &sources::BuildTimerClock(object);
    return chest;
}
}  // namespace

BaseItem& BuildStaticChestObject(engine::GameObject& object) { return BuildTimedChest<StaticChestItem>(object); }
BaseItem& BuildDynamicChestObject(engine::GameObject& object) { return BuildTimedChest<DynamicChestItem>(object); }
BaseItem& BuildHeroChestObject(engine::GameObject& object) { return BuildTimedChest<HeroChestItem>(object); }
BaseItem& BuildItemChestObject(engine::GameObject& object) { return BuildItemObject<ItemChestItem>(object); }

// A new chest kind needs a line in both groups. If its entry is not read as its own asset class,
// KeepChestAsset falls back to an asset without contents.
void RegisterChestKinds() {
    data::ItemDataSOKinds::Register<StaticChestDataSO>(ItemType::StaticChestItem);
    data::ItemDataSOKinds::Register<DynamicChestDataSO>(ItemType::DynamicChestItem);
    data::ItemDataSOKinds::Register<HeroChestDataSO>(ItemType::HeroChestItem);
    data::ItemDataSOKinds::Register<ItemChestItemDataSO>(ItemType::ItemChestItem);
    ItemFactory::RegisterTemplate(ItemType::StaticChestItem, BuildStaticChestObject);
    ItemFactory::RegisterTemplate(ItemType::DynamicChestItem, BuildDynamicChestObject);
    ItemFactory::RegisterTemplate(ItemType::HeroChestItem, BuildHeroChestObject);
    ItemFactory::RegisterTemplate(ItemType::ItemChestItem, BuildItemChestObject);
}

}  // namespace dunmere::board::items
