// IapPurchaseButton sells a store product: it shows the local price, and a press checks the connection
// and then buys through IAPManager. Attempts, successes and failures go to the store analytics.
#pragma once

#include <memory>
#include <string>

#include "economy/BasePurchaseButton.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::economy {

class IapPurchaseButton : public BasePurchaseButton {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Text> iapPriceText;

    std::shared_ptr<const IAPPurchase> iapPurchase;

    // Keeps the purchase and the callback, writes the local price ("USD 4.99") and shows the button.
    void SetData(PurchasePtr basePurchase, Callback callback) override;
    void SetButtonUI() override;
    void OnButtonPress() override;
    void OnPurchaseSuccess() override;
    void OnPurchaseFail() override;
    void Forget() override;

private:
    static void Succeeded(const PurchaseAnswer& answer, const std::string& productId);
    static void Failed(const PurchaseAnswer& answer, const std::string& productId);
};

}  // namespace dunmere::economy
