// StorageView is the storage screen, a popup of the town's view registry: one slot per storage place
// filled with the stored items in storing order, then one slot that sells the next place, and the
// materials the player owns. It keeps no state of its own: every refresh rebuilds the slots from the
// storage manager's data, and taps are forwarded to it.
#pragma once

#include <functional>
#include <vector>

#include "board/ui/MaterialStorageSlotView.hpp"
#include "board/ui/StorageSlotView.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "frame/ui/BaseView.hpp"

namespace dunmere::board::ui {

class StorageView : public frame::ui::BaseView {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::GameObject> materialUIBase;  // the materials area
    std::vector<engine::Ref<StorageSlotView>> _storageSlotViews;  // in slot order
    std::vector<engine::Ref<MaterialStorageSlotView>> materialStorageSlotViews;

    // Opens the popup, refreshes it, scrolls to the top and reports the place on offer, if any.
    void Show(std::function<void()> callback = {}) override;
    // Redraws the slots and the materials from the storage data.
    void RefreshView();
    void RefreshStorage() { RefreshView(); }
    StorageSlotView* GetFirstItemStorageSlot() const;
    engine::GameObject* GetMaterialBaseUI() const { return materialUIBase.Get(); }

private:
    // The number of places the scene's slots could not show at the last refresh (logged once per change).
    int loggedShortfall_ = 0;
};

}  // namespace dunmere::board::ui
