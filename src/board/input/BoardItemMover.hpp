// BoardItemMover is the board's mover: a press picks the item under the finger (and selects it), a drag
// carries it above the board with a glow on an equal item under it, and the release drops it on the
// holder under the finger (a cell's drop rules, or the storage button) or sends it back to its cell.
// A tap on the selected, armed item runs its tap action.
//
// Gestures:
//   tap on an item that is not selected    selects and arms it
//   tap on the selected, armed item        its tap action (OnPointerSecondClick)
//   drag and release over a holder         selected and armed, then dropped on the holder
//   release over nothing                   back to its cell, selected and armed
//   press on an empty cell or off the board nothing picked; the selection stays
//   press on an item that cannot move      selected, never dragged, no tap action
#pragma once

#include "board/BaseItem.hpp"
#include "board/input/BaseMover.hpp"
#include "engine/world2d/Physics2D.hpp"

namespace dunmere::engine::world2d {
class SortingGroup;
}

namespace dunmere::board {
class Cell;
class IItemHolder;
}  // namespace dunmere::board

namespace dunmere::board::input {

class BoardItemMover : public BaseMover {
public:
    // Seconds a view's opening waits before the dragged item goes back.
    static constexpr double FORCED_DROP_DELAY = 0.2;

    // --- Scene data ------------------------------------------------------------------------------
    // Its sorting layer is the layer of a dragged item (above the board).
    engine::Ref<engine::world2d::SortingGroup> _dragItemSortingGroup;
    // The sorting layer of items lying on the board.
    int defaultGridItemSortingLayer = 0;
    // Length of the picking ray.
    float distance = 100;

    // The item taken by the current press, the item glowing under the drag, and the item of the latest
    // press that hit one (kept after the release).
    BaseItem* pickedItem() const { return pickedItem_.Get(); }
    BaseItem* hoveredItem() const { return hoveredItem_.Get(); }
    BaseItem* lastPickedItem() const { return lastPickedItem_.Get(); }

    bool TryOnPointerDown(engine::Vec3 worldPoint) override;
    void OnPointerUp(engine::Vec3 worldPoint) override;
    void OnBeginDrag(engine::Vec3 worldPoint) override;
    void OnEndDrag(engine::Vec3 worldPoint) override;
    void OnDrag(engine::Vec3 worldPoint) override;
    // After FORCED_DROP_DELAY seconds the selected item, if it is still on the board, flies back to its
    // cell and is selected again.
    void ForceFullyDropToOldPosition() override;

    // The cell or other holder carried by a collider's object, or none.
    static Cell* CellOf(const engine::world2d::RaycastHit2D& hit);
    static IItemHolder* HolderOf(const engine::world2d::RaycastHit2D& hit);

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::world2d::RaycastHit2D Pick(engine::Vec3 worldPoint, uint32_t mask) const;
    int DragSortingLayer() const;
    void UpdateHover(engine::Vec3 worldPoint, BaseItem& item);
    void ClearHoveredItem();

    engine::Ref<BaseItem> pickedItem_;
    engine::Ref<BaseItem> hoveredItem_;
    engine::Ref<BaseItem> lastPickedItem_;
};

}  // namespace dunmere::board::input
