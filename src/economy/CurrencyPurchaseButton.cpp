/*
 * Turns the kept purchase into a shown price, and a press into a removal from the player's
 * balance. The base's SetData stores the purchase and calls SetButtonUI, which must have run
 * before a press can find a price.
 */
#include "economy/CurrencyPurchaseButton.hpp"

#include <string>

#include <spdlog/spdlog.h>

#include "frame/DataManager.hpp"
#include "frame/util/Constants.hpp"

namespace dunmere::economy {
namespace {
// Only these currencies refuse a removal they cannot cover, and so answer every press.
bool CanPay(int currencyId) {
    using frame::CurrencyConstants;
    return currencyId == CurrencyConstants::COIN_ID || currencyId == CurrencyConstants::GEMS_ID ||
           currencyId == CurrencyConstants::ENERGY_ID;
}
}  // namespace

void CurrencyPurchaseButton::SetButtonUI() {
    _currencyPurchase = std::dynamic_pointer_cast<const CurrencyPurchase>(purchase_);
    if (_currencyPurchase) {
        const auto& price = _currencyPurchase->currencyData;
        if (auto* image = _currencyImage.Get()) image->SetSprite(price.Sprite());
        if (auto* text = _text.Get()) text->SetText(std::to_string(price.quantity));
    }
    ShowButton();
}

void CurrencyPurchaseButton::OnButtonPress() {
    auto* data = frame::DataManager::Instance();
    // The press is owed an answer even here: left pending, it would make Press ignore later
    // clicks.
    if (!_currencyPurchase || !data || !CanPay(_currencyPurchase->currencyData.currencyId)) {
        spdlog::error("currency purchase button pressed without a price it can take");
        OnPurchaseFail();
        return;
    }
    const auto& price = _currencyPurchase->currencyData;
    // Both callbacks hold copies of this press's answer and not the button, so they still work if
    // the button is gone or set up anew by the time the currency decides.
    const PurchaseAnswer answer = PressAnswer();
    data->Subtract(price, [answer] { answer(true); }, [answer] { answer(false); });
}

void CurrencyPurchaseButton::Forget() {
    BasePurchaseButton::Forget();
    _currencyPurchase.reset();
}

}  // namespace dunmere::economy
