/*
 * Moves one frame object from cell to cell and keeps two references, the selected item and the
 * armed one, which are set and cleared separately.
 */
#include "board/input/ItemSelectionHandler.hpp"

#include "board/Cell.hpp"
#include "board/input/InputServices.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::input {

void ItemSelectionHandler::OnManagerAwake() { ShowFrame(false); }

void ItemSelectionHandler::ShowFrame(bool on) {
    if (engine::GameObject* frame = itemSelectionFrame.Get()) frame->SetActive(on);
}

void ItemSelectionHandler::SetFrame(BaseItem& item) {
    selectedItem_ = engine::Ref<BaseItem>(&item);
    if (engine::GameObject* frame = itemSelectionFrame.Get()) {
        if (Cell* cell = item.MyCell()) frame->transform().SetPosition(cell->transform().position());
        frame->SetActive(true);
    }
    item.SetInfo();
}

// With false the selection survives, so a later SetLastSelectedItem can arm the same item again.
void ItemSelectionHandler::ResetFrame(bool canShowDefaultInfo) {
    if (canShowDefaultInfo) {
        services::SetActiveViewToDefaultInfo();
        selectedItem_.Reset();
    }
    lastSelectedItem_.Reset();
    ShowFrame(false);
}

void ItemSelectionHandler::ForgetItem(const BaseItem& item) {
    if (lastSelectedItem_.Get() == &item) lastSelectedItem_.Reset();
    // An item that was armed but not selected leaves the frame alone, since the frame then marks
    // another item.
    if (selectedItem_.Get() != &item) return;
    selectedItem_.Reset();
    ShowFrame(false);
}

// The link must hold both ways: an item whose cell now holds another item gives false.
bool ItemSelectionHandler::IsOnBoard(const BaseItem* item) {
    if (!item || !item->Alive() || !item->gameObject().activeInHierarchy()) return false;
    const Cell* cell = item->MyCell();
    return cell && cell->baseItem() == item;
}

}  // namespace dunmere::board::input
