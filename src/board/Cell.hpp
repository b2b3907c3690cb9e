// Cell is one board position: a component on the cell's scene object that holds at most one item and
// writes that cell's saved record. The record is the saved board's own, found by the cell's id through the
// board manager at each use, so a change to the record is a change to the saved board even after the
// saved board's list has grown or the player data has been replaced.
#pragma once

#include "board/BaseItem.hpp"
#include "board/BoardIds.hpp"
#include "board/IItemHolder.hpp"
#include "engine/Component.hpp"

namespace dunmere::frame {
struct CellPlayerData;
}
namespace dunmere::engine::world2d {
class SpriteRenderer;
}

namespace dunmere::board {

enum class OrderItemState { None = 0, InOrder = 1, InCompletedOrder = 2 };

class Cell : public engine::Component, public IItemHolder {
public:
    // --- Scene data ------------------------------------------------------------------------------
    CellId cellId;
    // The order marker drawn on the cell (servable items that orders want).
    engine::Ref<engine::world2d::SpriteRenderer> orderStateRenderer;
    // A level-locked cell opens at player level unlockAt.
    bool canUnlockByLevel = false;
    int32_t unlockAt = 0;

    // The item in the cell, or none; only the operations below change it.
    BaseItem* baseItem() const { return baseItem_.Get(); }
    bool IsEmpty() const { return baseItem_.Get() == nullptr; }
    // The cell's saved record (owned by the saved board); none before Init or without a board manager.
    // Never keep the pointer: the next change to the saved board may move the record.
    frame::CellPlayerData* cellPlayerData() const;

    // Binds the cell to its saved record, then loads the item the record names (an empty text leaves the
    // cell empty; a record the factory cannot build leaves the cell empty and its text untouched).
    void Init(const frame::CellPlayerData& record);
    // The cell holds the item; the item's SetCell writes its record here and saves; with canSetPosition
    // it is put at the cell at once, otherwise it glides there; then its order marker refreshes.
    void SetItem(BaseItem& item, bool canSetPosition);
    // The same without moving the item (an animation brings it into place).
    void SetItemData(BaseItem& item);
    // No item, an empty itemData, the marker hidden. Does not save.
    void RemoveItem();
    // Hands the drop to the board's drop rules; the item then in the cell refreshes its marker.
    void OnItemDrop(BaseItem& pickedItem) override;
    void SetPlayerData(const std::string& data);
    void SetOrderStateSprite(OrderItemState orderItemState);
    void ResetOrderStateSprite();
    // True while the cell is still locked: level-locked and the displayed player level below unlockAt.
    bool CanOpenByLevel() const;

    // Low level, for searches and tests: the cell only remembers the item.
    void AssignItem(BaseItem* item) { baseItem_ = engine::Ref<BaseItem>(item); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<BaseItem> baseItem_;
    bool bound_ = false;
};

}  // namespace dunmere::board
