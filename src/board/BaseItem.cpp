/*
 * Keeps three things in step as an item enters, moves on and leaves the board: its registry entry,
 * its reference to a cell, and the text record held in that cell's player data. Init and LoadData
 * register the item before the kind's own hook runs, SetCell links a cell and writes the record,
 * and LeaveBoard undoes registration and link for SelfDestroy and RemoveFromBoardData. Managers
 * and scene references are fetched at each use and skipped when absent.
 */
#include "board/BaseItem.hpp"

#include <string>

#include "board/BoardItemHandler.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "board/SpriteManager.hpp"
#include "data/BaseItemDataSO.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SortingGroup.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "engine/world2d/TextRenderer.hpp"
#include "frame/data/BoardPlayerData.hpp"

namespace dunmere::board {

Cell* BaseItem::MyCell() const { return myCell_.Get(); }

int BaseItem::SortingLayerID() const {
    auto* group = _sortingGroup.Get();
    return group ? group->sortingLayerID : 0;
}

void BaseItem::Init(const data::BaseItemDataSO& asset) {
    if (auto* registry = BoardItemHandler::Instance()) registry->AddItemToDict(*this);
    OnInit(asset);
}

bool BaseItem::LoadData(const std::string& itemPlayerData, const data::BaseItemDataSO& asset) {
    if (auto* registry = BoardItemHandler::Instance()) registry->AddItemToDict(*this);
    if (OnLoadData(itemPlayerData, asset)) return true;
    // Registration came before the parse, so a failed parse has to undo it; the registry's
    // listener is called for both steps.
    if (auto* registry = BoardItemHandler::Instance()) registry->RemoveItemFromDict(*this);
    return false;
}

void BaseItem::SetCell(Cell* cell) {
    myCell_ = engine::Ref<Cell>(cell);
    SavePlayerData();
}

void BaseItem::BackToCurrentCell() {
    SetCell(MyCell());
    services::PlayWrongDropAnimation(*this);
    SetOrderStateSprite();
}

// Without a cell, a record or cell data nothing is written, but the save still runs.
// SetCell(nullptr) thus leaves the former cell's text as it was.
void BaseItem::SavePlayerData() {
    Cell* cell = MyCell();
    BaseItemPlayerData* record = baseItemPlayerData();
    if (cell && record && cell->cellPlayerData()) cell->cellPlayerData()->itemData = record->ToText();
    services::SavePlayerData();
}

void BaseItem::LeaveBoard() {
    services::StopMergeHintBlink();
    services::ForgetSelectedItem(*this);
    if (auto* registry = BoardItemHandler::Instance()) registry->RemoveItemFromDict(*this);
    ResetCell();
}

// The item leaves the registry and its cell while its record and asset are still there, and enters
// the pool last, after ResetItemData.
void BaseItem::SelfDestroy() {
    LeaveBoard();
    ResetItemData();
    if (auto* factory = ItemFactory::Instance()) factory->ReturnItemToPool(*this);
}

void BaseItem::RemoveFromBoardData() {
    LeaveBoard();
    services::SavePlayerData();
}

void BaseItem::SetInfo() { services::ShowItemInfo(*this); }

void BaseItem::OnHapticFeedback() { services::LightHaptic(); }

void BaseItem::OnPointerDown() { services::PlayWobbleAnimation(transform()); }

void BaseItem::OnStartDrag(int sortingLayerID) {
    services::ResetSelectionFrame(false);
    if (auto* group = _sortingGroup.Get()) group->sortingLayerID = sortingLayerID;
}

void BaseItem::OnEndDrag(int sortingLayerID) {
    if (auto* group = _sortingGroup.Get()) group->sortingLayerID = sortingLayerID;
}

void BaseItem::OnDrag(engine::Vec3 pointerPosition) {
    transform().SetPosition({pointerPosition.x, pointerPosition.y, 0});
}

void BaseItem::SetItemPicture() {
    const data::BaseItemDataSO* asset = baseItemDataSO();
    auto* sprites = SpriteManager::Instance();
    if (!asset || !sprites) return;
    if (auto* picture = spriteRenderer.Get()) picture->SetSprite(sprites->GetItemSprite(asset->itemId));
    if (auto* tile = tileRenderer.Get()) tile->color = sprites->GetTierColour(asset->itemId.tier);
    if (auto* tier = tierText.Get()) tier->text = std::to_string(asset->itemId.tier);
}

void BaseItem::SetSprite() {
    SetItemPicture();
    const data::BaseItemDataSO* asset = baseItemDataSO();
    // Set both ways because objects are pooled: without the off case, a reused object could still
    // show the tick of an earlier last-tier item.
    if (auto* tick = maxTick.Get()) tick->SetActive(asset && asset->isMaxItem);
}

void BaseItem::SetPosition() {
    if (Cell* cell = MyCell()) transform().SetPosition(cell->transform().position());
}

void BaseItem::SetPositionWithLerp() {
    if (Cell* cell = MyCell()) services::PlayItemLerpAnimation(*this, cell->transform());
}

void BaseItem::ResetCell() {
    // A cell that another item has taken meanwhile keeps that item and its record.
    if (Cell* cell = MyCell(); cell && (cell->IsEmpty() || cell->baseItem() == this)) cell->RemoveItem();
    myCell_.Reset();
}

void BaseItem::ReleaseFromBoard() {
    myCell_.Reset();
    ResetItemData();
}

// ForgetItem goes by address alone. RemoveItemFromDict would call itemType(), which is pure
// virtual here: the derived part is already gone when this destructor runs.
BaseItem::~BaseItem() {
    if (auto* registry = BoardItemHandler::Instance()) registry->ForgetItem(this);
}

}  // namespace dunmere::board
