// A small board with the material kinds, a catalogue of three material chains and a material chest, and
// the material balance with its town needs in the test's hands.
#pragma once

#include <vector>

#include "board/BoardWorld.hpp"
#include "board/materials/MaterialBalanceManager.hpp"
#include "board/materials/MaterialKinds.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace dunmere::board::fakes {

// Bricks (201): Brick gives 1, Pile 5, Wagon 9 (the last). Timber (202) and Glass (203): two tiers of
// 1 and 2. Material chest 110: two tier-1 items of the first material and a tier-2 item of the second.
inline const char* MATERIALS_CATALOGUE = R"({"categories": [
  {"categoryId": 201, "categoryName": "Bricks", "items": [
    {"Itemtype": 2, "itemName": "Brick", "materialReward": {"materialId": 201, "quantity": 1}},
    {"Itemtype": 2, "itemName": "Brick Pile", "materialReward": {"materialId": 201, "quantity": 5}},
    {"Itemtype": 2, "itemName": "Brick Wagon", "isMaxItem": true, "materialReward": {"materialId": 201, "quantity": 9}}]},
  {"categoryId": 202, "categoryName": "Timber", "items": [
    {"Itemtype": 2, "materialReward": {"materialId": 202, "quantity": 1}},
    {"Itemtype": 2, "isMaxItem": true, "materialReward": {"materialId": 202, "quantity": 2}}]},
  {"categoryId": 203, "categoryName": "Glass", "items": [
    {"Itemtype": 2, "materialReward": {"materialId": 203, "quantity": 1}},
    {"Itemtype": 2, "isMaxItem": true, "materialReward": {"materialId": 203, "quantity": 2}}]},
  {"categoryId": 110, "categoryName": "Material Chest", "items": [
    {"Itemtype": 11, "itemName": "Material Chest", "isMaxItem": true, "priorityWiseTiers": [[1, 1], [2]]}]}
]})";

inline const ItemId BRICK{201, 1};
inline const ItemId BRICK_PILE{201, 2};
inline const ItemId MATERIAL_CHEST{110, 1};

class MaterialsBoard {
public:
    explicit MaterialsBoard(int rows = 3, int columns = 3) : world_(MakeOptions(rows, columns)) {
        engine::GameObject* object =
            world_.world().PersistentScene().CreateGameObject("MaterialBalanceManager");
        object->SetActive(false);
        balance = &object->AddComponent<materials::MaterialBalanceManager>();
        balance->loaded = true;
        balance->materialChestId = 110;
        balance->materials = {201, 202, 203};
        balance->townNeeds.runningTaskRequiredMaterials = [this] { return running; };
        balance->townNeeds.nextTasksRequiredMaterials =
            [this](std::vector<materials::RequiredMaterialData>& out) {
                out = next;
                return !next.empty();
            };
        object->SetActive(true);
    }

    BoardWorld& operator*() { return world_; }
    BoardWorld* operator->() { return &world_; }

    materials::MaterialBalanceManager* balance = nullptr;
    // What the town answers.
    std::vector<materials::RequiredMaterialData> running, next;

private:
    static BoardWorld::Options MakeOptions(int rows, int columns) {
        materials::RegisterMaterialKinds();
        BoardWorld::Options options;
        options.rows = rows;
        options.columns = columns;
        for (ItemType type : {ItemType::MaterialItem, ItemType::MaterialChest})
            options.templates[type] = *ItemFactory::FindTemplate(type);
        options.catalogues = {MATERIALS_CATALOGUE};
        return options;
    }
    BoardWorld world_;
};

}  // namespace dunmere::board::fakes
