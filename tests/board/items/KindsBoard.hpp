// A small board with the game's plain item kinds in place of the test kinds, chains of each kind, the
// tutorial stand-in, and optionally the item animations in the board scene.
#pragma once

#include <memory>

#include "board/BoardWorld.hpp"
#include "board/animation/ItemAnimationHandler.hpp"
#include "board/animation/ItemAnimationScene.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/items/PlainItemKinds.hpp"
#include "engine/GameObject.hpp"
#include "orders/ServableItemHandler.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::board::fakes {

// "Bread" (18): three servable tiers. "Coins" (19): two collectibles paying 5 and 12 coins. "Balloons"
// (176): three balloons of 1 to 3 tokens. The last tier of each is the chain's last.
inline const char* KINDS_CATALOGUE = R"({"categories": [
  {"categoryId": 18, "categoryName": "Bread", "items": [
    {"Itemtype": 14, "itemName": "Wheat", "canSell": true}, {"Itemtype": 14, "itemName": "Flour", "canSell": true},
    {"Itemtype": 14, "itemName": "Loaf", "canSell": true, "isMaxItem": true}]},
  {"categoryId": 19, "categoryName": "Coins", "items": [
    {"Itemtype": 5, "collectableReward": {"currencyId": 4, "quantity": 5}},
    {"Itemtype": 5, "collectableReward": {"currencyId": 4, "quantity": 12}, "isMaxItem": true}]},
  {"categoryId": 176, "categoryName": "Balloons", "items": [
    {"Itemtype": 24, "quantity": 1}, {"Itemtype": 24, "quantity": 2}, {"Itemtype": 24, "quantity": 3, "isMaxItem": true}]}
]})";

struct KindsBoardOptions {
    int rows = 3, columns = 3;
    std::vector<std::pair<CellId, int>> lockedCells;
    bool animations = false;
    nlohmann::ordered_json animationTuning = nlohmann::ordered_json::object();
};

class KindsBoard {
public:
    explicit KindsBoard(KindsBoardOptions o = {}) : world_(MakeOptions(o)) {
        engine::GameObject* object = world_.world().PersistentScene().CreateGameObject("TutorialManager");
        tutorials = &object->AddComponent<tutorial::TutorialManager>();
        world_.world().PersistentScene().CreateGameObject("ServableItemHandler")->AddComponent<orders::ServableItemHandler>();
    }

    BoardWorld& operator*() { return world_; }
    BoardWorld* operator->() { return &world_; }
    // Frames of 1/60 s for that many seconds.
    void StepSeconds(double seconds) { world_.world().StepFrames(int(seconds * 60 + 0.5)); }

    tutorial::TutorialManager* tutorials = nullptr;

private:
    static BoardWorld::Options MakeOptions(const KindsBoardOptions& o) {
        items::RegisterPlainItemKinds();
        BoardWorld::Options options;
        options.rows = o.rows;
        options.columns = o.columns;
        options.lockedCells = o.lockedCells;
        for (ItemType type : {ItemType::SimpleItem, ItemType::ServableItem, ItemType::Wrapped, ItemType::Collectible,
                              ItemType::Balloon, ItemType::BoxItem})
            options.templates[type] = *ItemFactory::FindTemplate(type);
        options.catalogues = {KINDS_CATALOGUE};
        if (o.animations) {
            auto tuning = o.animationTuning;
            options.buildScene = [tuning](engine::Scene& scene) {
                animation::BuildItemAnimations(scene, tuning);
                scene.CreateGameObject("ItemSelectionHandler")->AddComponent<input::ItemSelectionHandler>();
            };
        }
        return options;
    }
    BoardWorld world_;
};

}  // namespace dunmere::board::fakes
