/*
 * Turns two equal items into the result of their merge. IsRulePassed checks beforehand that the
 * result can be made, because ApplyRule destroys both items before it spawns the new one. The new
 * item is then selected, the box and bubble checks run for its cell, and the board is saved before
 * the task and event token calls.
 */
#include "board/rules/MergeRule.hpp"

#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/ItemFactory.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/rules/RuleServices.hpp"
#include "data/BaseItemDataSO.hpp"
#include "engine/Transform.hpp"
#include "frame/SoundManager.hpp"

namespace dunmere::board::rules {

bool MergeRule::CanMakeItem(ItemId itemId) {
    auto* catalogue = ItemDataSOHandler::Instance();
    auto* factory = ItemFactory::Instance();
    const data::BaseItemDataSO* asset = catalogue ? catalogue->GetBaseItemDataSO(itemId) : nullptr;
    // An asset alone is not enough: the factory must also have a pool for the asset's item type.
    return asset && factory && factory->HasPool(asset->Itemtype);
}

bool MergeRule::IsRulePassed(Cell& destinationSlot, BaseItem& sourceItem) {
    BaseItem* target = destinationSlot.baseItem();
    if (!target || !target->CanItemMerge() || !sourceItem.CanItemMerge() || target->itemId() != sourceItem.itemId())
        return false;
    // Asked last, so the error below is logged only for a pair that would otherwise merge. After a
    // false the item is left to the later rules.
    if (CanMakeItem(MergeResult(sourceItem.itemId()))) return true;
    spdlog::error("board: {}_{} cannot merge: its next tier cannot be made", sourceItem.itemId().categoryId,
                  sourceItem.itemId().tier);
    return false;
}

void MergeRule::ApplyRule(Cell& destinationCell, BaseItem& pickedItem) {
    // Both ids are copied now because pickedItem is destroyed below, while the ids are needed to
    // the end of the method.
    const ItemId merged = pickedItem.itemId();
    const ItemId result = MergeResult(merged);
    services::OnItemMergeForAnalytics(merged);
    if (auto* sound = frame::SoundManager::Instance()) sound->PlayMergeSFX(merged.tier);
    board::services::StopMergeHintBlink();

    BaseItem* target = destinationCell.baseItem();
    pickedItem.SelfDestroy();
    if (target) target->SelfDestroy();
    auto* manager = BoardManager::Instance();
    BaseItem* made = manager ? manager->SpawnItemOnMerge(result, destinationCell) : nullptr;
    // Both source items are already gone at this point, so the failure path saves too before it
    // leaves.
    if (!made) {
        spdlog::error("board: the merge result {}_{} could not be made", result.categoryId, result.tier);
        board::services::SavePlayerData();
        return;
    }
    if (auto* selection = input::ItemSelectionHandler::Instance()) {
        selection->SetFrame(*made);
        selection->SetLastSelectedItem();
    }
    // manager needs no null test from here on, since made can only be set when it exists.
    manager->CheckForOpenBox(destinationCell);
    services::CheckForBubbleSpawn(destinationCell);
    if (const data::BaseItemDataSO* asset = made->baseItemDataSO()) manager->OnItemMerge(*asset, destinationCell);
    board::services::SavePlayerData();

    // Tasks are told which item was made, whereas the analytics call above got the id of the items
    // used up.
    services::PublishMergeTask(result);
    services::PlayEventTokenCollect(result, destinationCell.transform().position());
}

}  // namespace dunmere::board::rules
