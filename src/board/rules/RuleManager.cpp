/*
 * Walks a drop through a list of rules and stops at the first that takes it. BuildRuleManager
 * fills both lists, and each check goes from the front, so a rule is asked only after the ones
 * before it have refused. A drop that no rule takes still ends somewhere: on the board in
 * SwapItem, at the storage button in a return to its cell.
 */
#include "board/rules/RuleManager.hpp"

#include "board/BaseItem.hpp"
#include "board/Cell.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/rules/BoardRules.hpp"
#include "board/rules/MergeRule.hpp"
#include "board/rules/RuleServices.hpp"
#include "board/rules/StorageRules.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace dunmere::board::rules {

std::vector<std::unique_ptr<BaseBoardRule>> RuleManager::DefaultBoardRules() {
    std::vector<std::unique_ptr<BaseBoardRule>> rules;
    rules.push_back(std::make_unique<DropOnSameCellRule>());
    rules.push_back(std::make_unique<NonPlaceableItemRule>());
    rules.push_back(std::make_unique<EmptyCellRule>());
    rules.push_back(std::make_unique<MergeRule>());
    rules.push_back(std::make_unique<BoosterRule>());
    rules.push_back(std::make_unique<NonPlaceableRule>());
    return rules;
}

void RuleManager::CheckForRuleForBoard(Cell& cell, BaseItem& baseItem) {
    for (const auto& rule : boardRules) {
        // A null entry counts as a rule that refuses. The return after ApplyRule keeps one drop to
        // one rule, since the cell and the item may no longer be what a later test expects.
        if (!rule || !rule->IsRulePassed(cell, baseItem)) continue;
        rule->ApplyRule(cell, baseItem);
        return;
    }
    SwapItem(cell, baseItem);
}

void RuleManager::CheckForRuleForStorage(BaseItem& baseItem) {
    for (const auto& rule : _storageRules) {
        if (!rule || !rule->IsRulePassed(baseItem)) continue;
        rule->ApplyRule(baseItem);
        return;
    }
    baseItem.BackToCurrentCell();
}

void RuleManager::SwapItem(Cell& destinationSlot, BaseItem& pickedItem) {
    BaseItem* other = destinationSlot.baseItem();
    Cell* origin = pickedItem.MyCell();
    // With no target item, no old cell or an item dropped on itself there is nothing to exchange,
    // so the item goes back before either cell is touched.
    if (!other || !origin || other == &pickedItem) return pickedItem.BackToCurrentCell();
    destinationSlot.ResetOrderStateSprite();
    // Both records are in place before the first save, so no save holds one item twice and the other
    // not at all.
    if (const BaseItemPlayerData* record = other->baseItemPlayerData()) origin->SetPlayerData(record->ToText());
    destinationSlot.SetItemData(pickedItem);
    origin->SetItemData(*other);
    // The slides start only when both cells have their new items, because ItemSwapAnimation
    // expects the item to belong to the cell already.
    services::ItemSwapAnimation(destinationSlot, pickedItem);
    services::ItemSwapAnimation(*origin, *other);
    if (auto* selection = input::ItemSelectionHandler::Instance()) selection->SetFrame(pickedItem);
}

void BuildRuleManager(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateGameObject("RuleManager");
    auto& rules = object->AddComponent<RuleManager>();
    rules.boardRules = RuleManager::DefaultBoardRules();
    rules._storageRules = DefaultStorageRules();
}

}  // namespace dunmere::board::rules
