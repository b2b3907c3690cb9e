// CurrencyPurchaseButton takes a price in coins, gems or energy: it shows the currency's picture and the
// amount, and a press removes the price through DataManager, whose currency decides and tells the player
// of a shortage (toast, shop or energy offer) before the answer no.
#pragma once

#include <memory>

#include "economy/BasePurchaseButton.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::economy {

class CurrencyPurchaseButton : public BasePurchaseButton {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Image> _currencyImage;
    engine::Ref<engine::ui::Text> _text;

    std::shared_ptr<const CurrencyPurchase> _currencyPurchase;

    // Keeps the price, shows its picture and amount (plain digits) and shows the button.
    void SetButtonUI() override;
    void OnButtonPress() override;
    void Forget() override;
};

}  // namespace dunmere::economy
