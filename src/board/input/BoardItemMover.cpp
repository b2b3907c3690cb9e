/*
 * Carries a gesture through three item references: pickedItem_ is set by a press and emptied when
 * a drag ends, lastPickedItem_ outlives the gesture, and hoveredItem_ is the equal item now
 * glowing. Picking casts a ray to find a collider, whose object is then asked for a Cell or an
 * IItemHolder. The item may leave the board between events, so the later steps ask IsOnBoard
 * before they move or drop it.
 */
#include "board/input/BoardItemMover.hpp"

#include "board/BoardItemHandler.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/IItemHolder.hpp"
#include "board/input/InputServices.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "data/BaseItemDataSO.hpp"
#include "engine/GameObject.hpp"
#include "engine/world2d/Collider2D.hpp"
#include "engine/world2d/SortingGroup.hpp"
#include "frame/util/CoroutineRunner.hpp"

namespace dunmere::board::input {

namespace {
ItemSelectionHandler* Selection() { return ItemSelectionHandler::Instance(); }
}  // namespace

// --- Picking ---------------------------------------------------------------------------------------

engine::world2d::RaycastHit2D BoardItemMover::Pick(engine::Vec3 worldPoint, uint32_t mask) const {
    return engine::world2d::Physics2D::GetRayIntersection(worldPoint, distance, mask);
}

Cell* BoardItemMover::CellOf(const engine::world2d::RaycastHit2D& hit) {
    return hit ? hit.collider->gameObject().GetComponent<Cell>() : nullptr;
}

IItemHolder* BoardItemMover::HolderOf(const engine::world2d::RaycastHit2D& hit) {
    if (!hit) return nullptr;
    // IItemHolder is an interface, so the components are tried one by one with a cast; the first
    // live match wins.
    for (const auto& component : hit.collider->gameObject().components())
        if (auto* holder = dynamic_cast<IItemHolder*>(component.get()); holder && component->Alive()) return holder;
    return nullptr;
}

int BoardItemMover::DragSortingLayer() const {
    // Without a drag group the item keeps the board's normal sorting layer.
    auto* group = _dragItemSortingGroup.Get();
    return group ? group->sortingLayerID : defaultGridItemSortingLayer;
}

// --- Gesture -----------------------------------------------------------------------------------------

bool BoardItemMover::TryOnPointerDown(engine::Vec3 worldPoint) {
    // A press that picks nothing must not leave the last gesture's item to this gesture's release.
    pickedItem_.Reset();
    if (auto* registry = BoardItemHandler::Instance()) registry->ClearDeletedItem();
    const auto hit = Pick(worldPoint, startDragMask);
    if (!hit) return false;
    // Any hit stops the merge hint, even a press on an empty cell; a press that misses everything
    // does not.
    board::services::StopMergeHintBlink();
    Cell* cell = CellOf(hit);
    BaseItem* item = cell ? cell->baseItem() : nullptr;
    if (!item) return false;
    pickedItem_ = engine::Ref<BaseItem>(item);
    lastPickedItem_ = pickedItem_;
    item->OnPointerDown();
    if (auto* selection = Selection(); selection && selection->SelectedItem() != item) selection->SetFrame(*item);
    // An item that cannot move has been selected by now, but the press is refused:
    // GridInputManager offers it to the next mover, and with pickedItem_ empty the drag methods
    // here do nothing.
    if (item->CanMove) return true;
    pickedItem_.Reset();
    return false;
}

void BoardItemMover::OnBeginDrag(engine::Vec3 /*worldPoint*/) {
    if (BaseItem* item = pickedItem_.Get()) item->OnStartDrag(DragSortingLayer());
}

void BoardItemMover::OnDrag(engine::Vec3 worldPoint) {
    BaseItem* item = pickedItem_.Get();
    if (!item) return;
    if (!ItemSelectionHandler::IsOnBoard(item)) {
        // Taken off the board mid-drag (a second finger on the sell button): the gesture ends here.
        ClearHoveredItem();
        pickedItem_.Reset();
        return;
    }
    item->OnDrag(worldPoint);
    UpdateHover(worldPoint, *item);
}

void BoardItemMover::UpdateHover(engine::Vec3 worldPoint, BaseItem& item) {
    const auto hit = Pick(worldPoint, startDragMask);
    if (!hit) return ClearHoveredItem();
    const data::BaseItemDataSO* asset = item.baseItemDataSO();
    Cell* cell = CellOf(hit);
    // A dragged bubble or max item never starts a glow. A hit on something other than a cell
    // leaves the present glow as it is, unlike a miss, which clears it.
    if (item.itemType() == ItemType::Bubble || (asset && asset->isMaxItem) || !cell) return;
    BaseItem* under = cell->baseItem();
    // The dragged item itself is ruled out, because over its own cell it would match its own id.
    const bool twin = under && under != &item && under->itemType() != ItemType::BoxItem &&
                      under->itemType() != ItemType::Bubble && under->itemId() == item.itemId();
    if (!twin) return ClearHoveredItem();
    // The same twin is met again on each drag event, so this keeps the animation from restarting
    // while the finger stays over it.
    if (hoveredItem_.Get() == under) return;
    hoveredItem_ = engine::Ref<BaseItem>(under);
    services::PlayOnHoverAnimation(*cell);
}

void BoardItemMover::ClearHoveredItem() {
    if (!hoveredItem_.Get()) return;
    hoveredItem_.Reset();
    services::StopOnHoverAnimation();
}

void BoardItemMover::OnPointerUp(engine::Vec3 /*worldPoint*/) {
    if (BaseItem* item = pickedItem_.Get()) {
        auto* selection = Selection();
        // Tested before SetLastSelectedItem arms the item, or the first tap would already count as
        // the second.
        if (selection && selection->LastSelectedItem() == item) item->OnPointerSecondClick();
        if (selection) selection->SetLastSelectedItem();
        // The tap action may have taken the item off the board (a collectible collected).
        if (ItemSelectionHandler::IsOnBoard(item)) item->OnPointerUp();
    }
    if (BaseItem* last = lastPickedItem_.Get()) last->OnEndDrag(defaultGridItemSortingLayer);
}

void BoardItemMover::OnEndDrag(engine::Vec3 worldPoint) {
    BaseItem* item = pickedItem_.Get();
    if (!item) return;
    if (ItemSelectionHandler::IsOnBoard(item)) {
        item->OnEndDrag(defaultGridItemSortingLayer);
        if (auto* selection = Selection()) {
            selection->SetFrame(*item);
            selection->SetLastSelectedItem();
        }
        // A collider without a holder refuses the drop like empty space does.
        if (IItemHolder* holder = HolderOf(Pick(worldPoint, endDragMask)))
            holder->OnItemDrop(*item);
        else
            item->BackToCurrentCell();
    }
    ClearHoveredItem();
    // Held until now because OnPointerUp comes before OnEndDrag and both need the item.
    pickedItem_.Reset();
}

void BoardItemMover::ForceFullyDropToOldPosition() {
    // Runs on this mover, so it ends with the board; the selection may have changed or left meanwhile.
    StartRoutine(frame::CoroutineRunner::WaitTime(FORCED_DROP_DELAY, [this] {
        ClearHoveredItem();
        auto* selection = Selection();
        // The selected item stands for the dragged one, since a press selects what it picks.
        BaseItem* item = selection ? selection->SelectedItem() : nullptr;
        // The lines below use item and selection unchecked, so they rely on IsOnBoard answering
        // false for null.
        if (!ItemSelectionHandler::IsOnBoard(item)) return;
        item->OnEndDrag(defaultGridItemSortingLayer);
        board::services::PlayWrongDropAnimation(*item);
        item->SetOrderStateSprite();
        selection->SetFrame(*item);
    }));
}

}  // namespace dunmere::board::input
