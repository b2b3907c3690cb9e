#include "board/Cell.hpp"

#include <spdlog/spdlog.h>

#include "board/BoardServices.hpp"
#include "board/ItemFactory.hpp"
#include "engine/GameObject.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/data/BoardPlayerData.hpp"

namespace dunmere::board {

void Cell::Init(frame::CellPlayerData& record) {
    cellPlayerData_ = &record;
    if (record.itemData.empty()) return;
    auto* factory = ItemFactory::Instance();
    BaseItem* item = factory ? factory->GenerateItem(record.itemData) : nullptr;
    if (!item) {
        // The record stays as it is, so a later catalogue that knows it can still load it.
        spdlog::warn("board: cell ({}, {}) keeps a record that cannot be loaded and stays empty: {}", cellId.row,
                     cellId.column, record.itemData);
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

void Cell::RemoveItem() {
    AssignItem(nullptr);
    if (cellPlayerData_) cellPlayerData_->itemData.clear();
    ResetOrderStateSprite();
}

void Cell::OnItemDrop(BaseItem& pickedItem) {
    services::CheckForRuleForBoard(*this, pickedItem);
    if (BaseItem* item = baseItem()) item->SetOrderStateSprite();
}

void Cell::SetPlayerData(const std::string& data) {
    if (cellPlayerData_) cellPlayerData_->itemData = data;
}

void Cell::SetOrderStateSprite(OrderItemState orderItemState) {
    const std::string sprite = services::OrderStateSprite(orderItemState);
    auto* marker = orderStateRenderer.Get();
    if (!marker) return;
    if (sprite.empty()) return ResetOrderStateSprite();
    marker->SetSprite(sprite);
    marker->gameObject().SetActive(true);
}

void Cell::ResetOrderStateSprite() {
    if (auto* marker = orderStateRenderer.Get()) marker->gameObject().SetActive(false);
}

bool Cell::CanOpenByLevel() const { return canUnlockByLevel && services::DisplayedPlayerLevel() < unlockAt; }

}  // namespace dunmere::board
