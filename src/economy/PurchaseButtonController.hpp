// PurchaseButtonController holds one purchase button per purchase kind and shows the one that fits a
// purchase. Setting a purchase forgets the callers of the other buttons, so only the current caller is
// ever answered.
#pragma once

#include "economy/BasePurchaseButton.hpp"
#include "engine/Component.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::economy {

class PurchaseButtonController : public engine::Component {
public:
    using Callback = BasePurchaseButton::Callback;

    // --- Scene data: the buttons by kind, in the order they were entered ---
    platform::OrderedMap<PurchaseType, engine::Ref<BasePurchaseButton>> _buttons;

    // SetData on the button of the purchase's kind; a kind without a button is logged and shows nothing.
    void SetButton(PurchasePtr purchase, Callback callback);
    void HideButton(PurchaseType type);
    // Hides every button.
    void ResetButton();
    // The first button, in entry order, whose object is switched on; none otherwise.
    BasePurchaseButton* GetActiveButton() const;

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::economy
