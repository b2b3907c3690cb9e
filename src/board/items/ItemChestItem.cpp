/*
 * Gives one random id from the next group on each tap, with spawnCount in the saved record as the
 * position in the group list. SkipEmptyGroups is the single test for "anything left": it runs
 * after loading, before an item is drawn and after one is given. When it fails, the chest leaves
 * the board, at once during play and after a short wait when it was just loaded.
 */
#include "board/items/ItemChestItem.hpp"

#include <spdlog/spdlog.h>

#include "board/BoardManager.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "board/items/ItemKindServices.hpp"
#include "board/sources/SourceServices.hpp"
#include "board/spawners/MakeableNextItem.hpp"
#include "board/spawners/SpawnerRandom.hpp"
#include "engine/Transform.hpp"
#include "frame/SoundManager.hpp"

namespace dunmere::board::items {

namespace {
constexpr double LOAD_CHECK_DELAY = 0.01;
}

void ItemChestItem::OnInit(const data::BaseItemDataSO& asset) {
    itemDataSO = KeepChestAsset(asset, ownAsset_);
    itemPlayerData = std::make_unique<ItemChestPlayerData>();
    itemPlayerData->itemId = asset.itemId;
    SetSprite();
    services::AddToDiscovery(asset.itemId);
}

bool ItemChestItem::OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) {
    auto loaded = std::make_unique<ItemChestPlayerData>();
    if (!loaded->FromText(text)) return false;
    itemDataSO = KeepChestAsset(asset, ownAsset_);
    itemPlayerData = std::move(loaded);
    if (itemPlayerData->spawnCount < 0) {
        spdlog::warn("chest {}_{}: the saved group count {} is below 0; 0 is used", asset.itemId.categoryId,
                     asset.itemId.tier, itemPlayerData->spawnCount);
        itemPlayerData->spawnCount = 0;
    }
    SetSprite();
    // A chest with nothing left still loads successfully; its removal is put off to a routine so
    // that this method can return first.
    if (!SkipEmptyGroups()) {
        spdlog::warn("chest {}_{}: loaded with every group given; it leaves the board", asset.itemId.categoryId,
                     asset.itemId.tier);
        StartRoutine(RemoveWhenPlaced());
    }
    services::AddToDiscovery(asset.itemId);
    return true;
}

engine::Routine ItemChestItem::RemoveWhenPlaced() {
    co_await engine::WaitSeconds{LOAD_CHECK_DELAY};
    // The record may have been reset during the wait; then there is nothing to remove.
    if (itemPlayerData) RemoveFromBoard();
}

void ItemChestItem::ResetItemData() {
    // Stops a removal still waiting from a load before the data it tests is released.
    StopAllRoutines();
    itemPlayerData.reset();
    itemDataSO = nullptr;
    ownAsset_.reset();
}

bool ItemChestItem::SkipEmptyGroups() {
    const auto& groups = itemDataSO->spawnItems;
    // A reference, so skipping moves the saved position itself. With groups [A], [], [B], giving A
    // makes the count 1 and the skip makes it 2, ready for B.
    int32_t& count = itemPlayerData->spawnCount;
    while (count < static_cast<int32_t>(groups.size()) && groups[static_cast<size_t>(count)].empty()) ++count;
    return count < static_cast<int32_t>(groups.size());
}

void ItemChestItem::RemoveFromBoard() {
    // Asked while the chest still exists; the save comes last, after the chest is destroyed.
    if (sources::services::IsSelectedItem(*this)) board::services::ResetSelectionFrame(true);
    SelfDestroy();
    board::services::SavePlayerData();
}

void ItemChestItem::OnPointerSecondClick() { SpawnItem(); }

// Every early return before the item is made leaves the chest's group ungiven, so a later tap can
// try it again.
void ItemChestItem::SpawnItem() {
    Cell* own = MyCell();
    auto* board = BoardManager::Instance();
    auto* factory = ItemFactory::Instance();
    if (!own || !board || !factory || !itemPlayerData) return;
    // Looked up before the draw, so a full board uses up no group.
    Cell* target = board->TryToGetSpiralEmptyCell(own->cellId);
    if (!target) return board->ShowBoardFullAnimation(own->transform().position());
    if (!SkipEmptyGroups()) return RemoveFromBoard();
    const auto& group = itemDataSO->spawnItems[static_cast<size_t>(itemPlayerData->spawnCount)];
    // The group cannot be empty here, because SkipEmptyGroups has just stopped on one with ids.
    const ItemId next = group[static_cast<size_t>(spawners::RandomIndex(static_cast<int>(group.size())))];
    if (!spawners::CanMakeNextItem(next, itemId())) return;
    BaseItem* item = factory->GenerateItemAtSpecificPosition(next, transform());
    if (!item) return;
    target->SetItemData(*item);
    board->ShowToastMessage(next.tier, target->transform().position());
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::ItemDrop);
    OnHapticFeedback();
    // Counted only once the item is in its cell, and before the save, so the record matches what
    // was given.
    ++itemPlayerData->spawnCount;
    board::services::PlaySpawnFromSourceAnimation(*item);
    SavePlayerData();
    // Leaves right after the last group, also when only empty groups follow it.
    if (!SkipEmptyGroups()) RemoveFromBoard();
}

void ItemChestItem::SetInfo() {
    if (!itemPlayerData) return;
    services::ShowChestInfo(*this, Panel());
}

services::ChestPanel ItemChestItem::Panel() const {
    services::ChestPanel panel;
    if (!itemDataSO) return panel;
    panel.title = itemDataSO->itemName;
    panel.description = itemDataSO->description;
    return panel;
}

}  // namespace dunmere::board::items
