/*
 * Extends a ready SourceWorld with what bubbles need: catalogue, prices, an item pool, a task
 * engine that counts bursts, and a configured handler. Tests then load the board, set a level,
 * imitate merges and look up the resulting bubbles.
 */
#include "BubbleWorld.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/ManagerInstanceLoader.hpp"

namespace dunmere::board::bubbles::testing {

BubbleWorld::BubbleWorld(BubbleSpawnConfigData config, Options options) : SourceWorld(options) {
    auto& catalogue = *ItemDataSOHandler::Instance();
    catalogue.itemDataContainerSOs.insert(catalogue.itemDataContainerSOs.begin(),
                                          ItemDataSOHandler::ParseContainer(BUBBLE_CATALOGUE));
    GridItemCostManager::Instance()->LoadTables(BUBBLE_PRICES);
    ItemPool& pool = factory()._itemPools[ItemType::Bubble];
    pool._itemPrefab = BuildBubbleObject;
    pool.InitializeItemPool(factory().transform());

    engine::Scene& boot = world().PersistentScene();
    engine::GameObject* tasks = boot.CreateGameObject("TaskEngine");
    tasks->AddComponent<orders::TaskEngine>();
    // The action captures this world and adds to its counter, so the world must outlive any burst
    // event.
    orders::TaskEngine::Instance()->RegisterAction(
        orders::TaskId::BubbleBrust, tasks, "test",
        [this](const orders::BaseTaskTriggerData&) { ++bubbleBursts; });

    engine::GameObject* object = boot.CreateGameObject("BubbleHandler");
    // Kept inactive until its fields are filled, so the handler becomes active with its
    // configuration and order categories already in place.
    object->SetActive(false);
    auto& handler = object->AddComponent<BubbleHandler>();
    handler.loaded = true;
    handler.bubbleSpawnConfig = config;
    handler.currentOrderCategories = [this] { return orderCategories; };
    object->SetActive(true);
    world().StepFrames(1);
}

void BubbleWorld::SetLevel(int level) {
    // The stored value counts from 0, so level 2 is saved as 1.
    frame::DataManager::Level()->SetValue(level - 1);
}

BubbleItem* BubbleWorld::BubbleAt(int row, int column) {
    return dynamic_cast<BubbleItem*>(At(row, column).baseItem());
}

BubbleItem* BubbleWorld::OnlyBubble() {
    const auto& bubbles = registry().GetSpecificItems(ItemType::Bubble);
    // Two or more bubbles also give null, just as none does.
    return bubbles.size() == 1 ? dynamic_cast<BubbleItem*>(bubbles.front()) : nullptr;
}

void BubbleWorld::MergeInto(ItemId itemId, int row, int column) {
    Place(itemId, row, column);
    handler().CheckForBubbleSpawn(At(row, column));
    // A new bubble counts itself a moment after it is made.
    world().StepFrames(2);
}

}  // namespace dunmere::board::bubbles::testing
