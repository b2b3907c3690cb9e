// Storage is the storage button of the board screen: an item dropped on it is judged by the storage
// rules, a press opens the storage screen, and its badge shows how many items are stored (no badge while
// nothing is).
//
// Life cycle: Start (its first frame) shows the number of stored items on the badge.
#pragma once

#include "board/IItemHolder.hpp"
#include "engine/Component.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::board::ui {

class Storage : public engine::Component, public IItemHolder {
public:
    static constexpr float PUNCH = 0.2f;
    static constexpr float PUNCH_SECONDS = 0.3f;
    static constexpr int PUNCH_VIBRATO = 10;
    static constexpr float PUNCH_ELASTICITY = 1;
    static constexpr float SETTLE_SECONDS = 0.1f;

    // --- Scene data ---
    engine::Ref<engine::ui::Text> itemCountText;
    engine::Ref<engine::GameObject> itemCountBadge;  // the badge behind the number, hidden at 0

    // Clears the selection (the info panel shows its default), then the storage rules decide.
    void OnItemDrop(BaseItem& pickedItem) override;
    // Opens the storage screen.
    void OnStorageClick();
    // The number on the badge; an empty storage shows no badge, since an alert reading 0 asks for nothing.
    void SetItemCount(int storageItemCount);
    // A scale punch, then back to the rest scale.
    void PlayPunchAnimation();

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::board::ui
