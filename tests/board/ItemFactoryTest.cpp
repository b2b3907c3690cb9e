/*
 * Checks how the item factory turns ids and saved texts into pooled items: what it refuses, which
 * pool and asset it picks, how an item is used again and how a pool grows. Most tests take the
 * factory of a BoardWorld without loading its board; the last one assembles a factory by hand to
 * watch it load.
 */
#include <gtest/gtest.h>

#include "BoardWorld.hpp"
#include "board/ItemObject.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/world2d/SpriteRenderer.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::fakes;

namespace {

TEST(ItemFactory, UnknownKindsIdsAndTextsGiveNoItem) {
    BoardWorld game;
    auto& factory = game.factory();
    EXPECT_EQ(factory.GenerateItem(ItemId{9, 1}), nullptr);
    EXPECT_EQ(factory.GenerateItem(ItemId{16, 5}), nullptr);
    // The id is in the catalogue, but BoardWorld has no template for this kind, so there is no
    // pool to draw from.
    EXPECT_EQ(factory.GenerateItem(ItemId{16, 1}, ItemType::HeroChestItem), nullptr);
    // These fail at different points: a kind without a pool, an id the catalogue lacks, and JSON
    // that is an array where a record is an object.
    for (const std::string& text : {Record(16, 1, ItemType::HeroChestItem), Record(9, 1, ItemType::SimpleItem), std::string("[1]"),
                                    std::string("")})
        EXPECT_EQ(factory.GenerateItem(text), nullptr) << text;
}

TEST(ItemFactory, TheSavedKindPicksThePoolAndTheIdPicksTheAsset) {
    BoardWorld game;
    // A bubble holding a copy of a plain item, made new and loaded from its record.
    BaseItem* made = game.factory().GenerateItem(ItemId{16, 3}, ItemType::Bubble);
    BaseItem* loaded = game.factory().GenerateItem(Record(16, 3, ItemType::Bubble));
    for (BaseItem* item : {made, loaded}) {
        // The cast gives null for a missing item as well as for one of another kind, so the lines
        // below can dereference the item.
        ASSERT_NE(dynamic_cast<BubbleItem*>(item), nullptr);
        EXPECT_EQ(item->baseItemDataSO()->itemName, "Hammer");
        EXPECT_EQ(item->baseItemPlayerData()->itemtype, ItemType::Bubble);
        EXPECT_TRUE(item->gameObject().activeSelf());
    }
    // The picture comes from the item's id, on its tier's tile.
    auto* picture = made->spriteRenderer.Get();
    EXPECT_EQ(picture->sprite(), "emoji:🔨");
}

TEST(ItemFactory, AReturnedItemIsHandedOutAgainWithItsNewAsset) {
    // With a single item in the pool, the second request can only get the same object if the first
    // was really returned.
    BoardWorld game(BoardWorld::Options{.initialPoolSize = 1, .regeneratePoolSize = 0});
    BaseItem* first = game.factory().GenerateItem(ItemId{16, 1});
    // Destroying the item puts it back in its pool and does not free it, so the pointer can still
    // be used below.
    first->SelfDestroy();
    EXPECT_FALSE(first->gameObject().activeSelf());
    BaseItem* again = game.factory().GenerateItem(ItemId{16, 4});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(again->itemId(), (ItemId{16, 4}));
    // Toolbox is marked isMaxItem in the catalogue and Bolt is not, so the tick has to follow the
    // new asset.
    EXPECT_TRUE(again->maxTick->activeSelf());
}

TEST(ItemFactory, ADryPoolGrowsByItsBatchAndAlwaysByOne) {
    struct Row {
        int regenerate;
        int madeAfterTwo;
    };
    // Each pool starts with one item and the second request finds it dry. A batch of 0 still makes
    // one, 1 + 1 = 2, while a batch of 3 is made whole, 1 + 3 = 4.
    for (const Row& row : {Row{0, 2}, Row{3, 4}}) {
        BoardWorld game(BoardWorld::Options{.initialPoolSize = 1, .regeneratePoolSize = row.regenerate});
        BaseItem* a = game.factory().GenerateItem(ItemId{16, 1});
        BaseItem* b = game.factory().GenerateItem(ItemId{16, 1});
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a, b);
        EXPECT_EQ(game.factory()._itemPools.at(ItemType::SimpleItem).MadeCount(), row.madeAfterTwo) << row.regenerate;
    }
}

TEST(ItemFactory, ReportsLoadedOnlyOnceItsPoolsAreFilled) {
    engine::World world;
    // Built by hand because the BoardWorld constructor already steps a frame, which would be too
    // late to see the gate before it opens.
    engine::GameObject* object = world.PersistentScene().CreateGameObject("ItemFactory");
    // Kept inactive until the templates and pool sizes are set, as the pools are filled from them.
    object->SetActive(false);
    auto& gate = object->AddComponent<frame::ManagerInstanceLoader>(frame::LoadingType::Manual);
    auto& factory = object->AddComponent<ItemFactory>();
    factory.itemTemplates = {{ItemType::SimpleItem, BuildItemObject<PlainItem>}};
    factory.poolSizes = {{ItemType::SimpleItem, 3, 0}, {ItemType::BuildingHeroChest, 2, 0}};
    object->SetActive(true);
    // Activation alone does not open the gate; that takes the first frame.
    EXPECT_FALSE(gate.loaded);
    world.StepFrames(1);
    EXPECT_TRUE(gate.loaded);
    // Nothing has been drawn yet, so all three items of the initial size are waiting in the queue.
    EXPECT_EQ(factory._itemPools.at(ItemType::SimpleItem).itemQueue.size(), 3u);
    // A kind without a template has no pool.
    EXPECT_FALSE(factory.HasPool(ItemType::BuildingHeroChest));
}

}  // namespace
