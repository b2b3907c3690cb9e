/*
 * Refuses or stores an item released over the storage button. The two refusing rules share
 * SendBack and are asked first, so StoreItemRule can add the item without testing its kind or the
 * free places again. When there is no storage manager the first rule already refuses.
 */
#include "board/rules/StorageRules.hpp"

#include "board/BaseItem.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/storage/StorageManager.hpp"
#include "board/storage/StorageServices.hpp"
#include "engine/Transform.hpp"
#include "frame/util/Constants.hpp"

namespace dunmere::board::rules {

namespace {
using storage::StorageManager;

// The refused item flies back; the text shows where it lands.
void SendBack(BaseItem& item, const char* message) {
    // The return comes before MyCell is read; an item without a cell gets the text at its own
    // position.
    item.BackToCurrentCell();
    Cell* cell = item.MyCell();
    storage::services::PlayTextAnimation(message, cell ? cell->transform().position() : item.transform().position());
}
}  // namespace

bool StorageNonPlacableItemRule::IsRulePassed(BaseItem& sourceItem) {
    auto* storage = StorageManager::Instance();
    return !storage || !storage->CanItemStore(sourceItem.itemType());
}

void StorageNonPlacableItemRule::ApplyRule(BaseItem& sourceItem) { SendBack(sourceItem, frame::ToastMessageConstant::CanNotStore); }

bool StorageFullRule::IsRulePassed(BaseItem& /*sourceItem*/) {
    auto* storage = StorageManager::Instance();
    // The item's kind is not looked at, so a full storage turns a material away too, although
    // StoreItemRule would not put it in a slot.
    return !storage || !storage->IsAnySlotEmpty();
}

void StorageFullRule::ApplyRule(BaseItem& sourceItem) { SendBack(sourceItem, frame::ToastMessageConstant::StorageFull); }

void StoreItemRule::ApplyRule(BaseItem& sourceItem) {
    auto* storage = StorageManager::Instance();
    const BaseItemPlayerData* record = sourceItem.baseItemPlayerData();
    // Last point at which the item can still go back; below it the item is handed over and
    // destroyed.
    if (!storage || !record) return sourceItem.BackToCurrentCell();
    if (sourceItem.itemType() == ItemType::MaterialItem)
        storage::services::AddMaterial(storage::services::MaterialRewardOf(sourceItem));
    else
        storage->AddItem(*record);
    storage::services::MarkStorageTutorialComplete();
    // The record is read from the item, so the item is destroyed only after its content has been
    // added. The save follows both steps, so it is not taken halfway through the move.
    sourceItem.SelfDestroy();
    services::SavePlayerData();
    storage::services::PunchStorageButton();
}

std::vector<std::unique_ptr<BaseStorageRule>> DefaultStorageRules() {
    std::vector<std::unique_ptr<BaseStorageRule>> rules;
    rules.push_back(std::make_unique<StorageNonPlacableItemRule>());
    rules.push_back(std::make_unique<StorageFullRule>());
    rules.push_back(std::make_unique<StoreItemRule>());
    return rules;
}

}  // namespace dunmere::board::rules
