/*
 * Keeps a servable item's place in the registry and its order marks in step with its life on the
 * board. New and loaded items both enter through JoinOrders, and the ways out take the item off
 * the list again. SetOrderStateSprite asks the order services for the state and shows it on the
 * cell and the tick together.
 */
#include "board/items/ServableItem.hpp"

#include "board/BoardServices.hpp"
#include "board/items/ItemKindServices.hpp"
#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "frame/TimeManager.hpp"

namespace dunmere::board::items {

void ServableItem::AfterInit() {
    // Set for a new item only; a loaded one keeps the time from its record.
    itemPlayerData->spawnedTime = frame::TimeManager::Now();
    JoinOrders();
    services::AddToDiscovery(itemId());
}

void ServableItem::AfterLoad() {
    JoinOrders();
    services::AddToDiscovery(itemId());
}

void ServableItem::JoinOrders() {
    services::AddToServableItemList(*this);
    // The asset is set by now, so an item that cannot merge is the last tier.
    if (!CanItemMerge()) services::OnMaxItemSpawn(itemId());
}

void ServableItem::ResetItemState() {
    // Runs before ResetItemData drops the asset and the record.
    services::RemoveFromServableItemList(*this);
    SetGreenTick(false);
}

OrderItemState ServableItem::OrderState() const {
    // Asked first, so an item wanted by both a completed and an open order shows the completed
    // state.
    if (services::IsItemInFullyCompletedOrder(itemId())) return OrderItemState::InCompletedOrder;
    if (board::services::IsItemAvailableInOrder(itemId())) return OrderItemState::InOrder;
    return OrderItemState::None;
}

void ServableItem::SetOrderStateSprite() {
    const OrderItemState state = OrderState();
    Cell* cell = MyCell();
    if (state == OrderItemState::None) {
        if (cell) cell->ResetOrderStateSprite();
        SetGreenTick(false);
        return;
    }
    if (cell) cell->SetOrderStateSprite(state);
    SetGreenTick(true);
}

void ServableItem::OnStartDrag(int sortingLayerID) {
    BaseItem::OnStartDrag(sortingLayerID);
    SetGreenTick(false);
    // The marker belongs to the cell and would stay behind when the item is dragged off.
    if (Cell* cell = MyCell()) cell->ResetOrderStateSprite();
}

void ServableItem::SelfDestroy() {
    services::RemoveFromServableItemList(*this);
    board::services::SavePlayerData();
    BaseItem::SelfDestroy();
}

void ServableItem::RemoveFromBoardData() {
    // A served item flies on for a moment; orders must not count it as ready meanwhile.
    services::RemoveFromServableItemList(*this);
    BaseItem::RemoveFromBoardData();
}

void ServableItem::SetGreenTick(bool state) {
    if (auto* tick = greenTickGO.Get()) tick->SetActive(state);
}

}  // namespace dunmere::board::items
