/*
 * Keeps a board position, the item it holds and its saved record in step. Init turns the saved
 * text into an item through ItemFactory and passes it to SetItem, where the cell remembers the
 * item before the item is told its cell. Writes to the record go through cellPlayerData, which
 * looks it up afresh by cellId.
 */
#include "board/Cell.hpp"

#include <spdlog/spdlog.h>

#include "board/BoardManager.hpp"
#include "board/BoardServices.hpp"
#include "board/ItemFactory.hpp"
#include "engine/GameObject.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/data/BoardPlayerData.hpp"

namespace dunmere::board {

frame::CellPlayerData* Cell::cellPlayerData() const {
    if (!bound_) return nullptr;
    auto* board = BoardManager::Instance();
    return board ? &board->GetCellPlayerData(cellId) : nullptr;
}

void Cell::Init(const frame::CellPlayerData& record) {
    // Set first, because SetItem leads to a write of the record and cellPlayerData gives null
    // while bound_ is false.
    bound_ = true;
    // A copy: loading the item may change the saved board and move the record.
    const std::string itemData = record.itemData;
    if (itemData.empty()) return;
    auto* factory = ItemFactory::Instance();
    BaseItem* item = factory ? factory->GenerateItem(itemData) : nullptr;
    if (!item) {
        // The record stays as it is, so a later catalogue that knows it can still load it.
        spdlog::warn("board: cell ({}, {}) keeps a record that cannot be loaded and stays empty: {}", cellId.row,
                     cellId.column, itemData);
        return;
    }
    SetItem(*item, true);
}

void Cell::SetItem(BaseItem& item, bool canSetPosition) {
    AssignItem(&item);
    item.SetCell(this);
    if (canSetPosition)
        item.SetPosition();
    else
        item.SetPositionWithLerp();
    item.SetOrderStateSprite();
}

void Cell::SetItemData(BaseItem& item) {
    AssignItem(&item);
    item.SetCell(this);
    item.SetOrderStateSprite();
}

// Clears the cell's side only; the removed item is not told.
void Cell::RemoveItem() {
    AssignItem(nullptr);
    if (auto* record = cellPlayerData()) record->itemData.clear();
    ResetOrderStateSprite();
}

void Cell::OnItemDrop(BaseItem& pickedItem) {
    services::CheckForRuleForBoard(*this, pickedItem);
    // Read again after the rules ran, since they may have changed which item is here.
    if (BaseItem* item = baseItem()) item->SetOrderStateSprite();
}

void Cell::SetPlayerData(const std::string& data) {
    if (auto* record = cellPlayerData()) record->itemData = data;
}

void Cell::SetOrderStateSprite(OrderItemState orderItemState) {
    const std::string sprite = services::OrderStateSprite(orderItemState);
    auto* marker = orderStateRenderer.Get();
    if (!marker) return;
    // A state without a sprite hides the marker, so the previous state's picture does not stay up.
    if (sprite.empty()) return ResetOrderStateSprite();
    marker->SetSprite(sprite);
    marker->gameObject().SetActive(true);
}

void Cell::ResetOrderStateSprite() {
    if (auto* marker = orderStateRenderer.Get()) marker->gameObject().SetActive(false);
}

// With unlockAt 5, level 4 gives true and level 5 gives false.
bool Cell::CanOpenByLevel() const { return canUnlockByLevel && services::DisplayedPlayerLevel() < unlockAt; }

}  // namespace dunmere::board
