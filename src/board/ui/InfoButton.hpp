// InfoButton is the small button of the info panel that opens the chain popup of the item shown.
#pragma once

#include "board/BoardIds.hpp"
#include "engine/Component.hpp"
#include "engine/ui/Button.hpp"

namespace dunmere::board::ui {

class InfoButton : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Button> _infoButton;

    ItemId itemId() const { return _itemId; }
    void SetItemId(ItemId id) { _itemId = id; }
    // Whether a tap opens the popup.
    void EnableButton(bool on);
    void Show();
    void Hide();
    // Bound to the button: the chain popup of the item.
    void OnInfoButtonClick();

protected:
    bool WantsUpdate() const override { return false; }

private:
    ItemId _itemId;
};

}  // namespace dunmere::board::ui
