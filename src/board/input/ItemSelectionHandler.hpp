// ItemSelectionHandler keeps the board's selected item, draws its frame on the item's cell, fills the
// info panel for it, and arms the second tap: a tap on the item that is selected and armed runs the
// item's tap action (see BoardItemMover).
//
// An item that leaves the board is forgotten at once (ForgetItem), so a pooled object that comes back
// as another item is never taken for the selection.
#pragma once

#include "board/BaseItem.hpp"
#include "frame/Manager.hpp"

namespace dunmere::board::input {

class ItemSelectionHandler : public frame::Manager<ItemSelectionHandler> {
public:
    // --- Scene data ------------------------------------------------------------------------------
    // The frame drawn over the selected item's cell.
    engine::Ref<engine::GameObject> itemSelectionFrame;

    // The item whose frame and info are shown, or none.
    BaseItem* SelectedItem() const { return selectedItem_.Get(); }
    // The item armed for the second tap, or none.
    BaseItem* LastSelectedItem() const { return lastSelectedItem_.Get(); }

    // Selects the item: the frame moves onto its cell and the info panel shows it.
    void SetFrame(BaseItem& item);
    // Hides the frame and disarms the second tap; with canShowDefaultInfo the selection is cleared too
    // and the info panel returns to its default view.
    void ResetFrame(bool canShowDefaultInfo);
    // Arms the second tap for the selected item.
    void SetLastSelectedItem() { lastSelectedItem_ = selectedItem_; }
    // The item left the board: it is neither selected nor armed any more.
    void ForgetItem(const BaseItem& item);

    // The item is live, switched on and the item of its own cell.
    static bool IsOnBoard(const BaseItem* item);

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowFrame(bool on);

    engine::Ref<BaseItem> selectedItem_;
    engine::Ref<BaseItem> lastSelectedItem_;
};

}  // namespace dunmere::board::input
