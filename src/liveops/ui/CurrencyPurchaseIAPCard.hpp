// CurrencyPurchaseIAPCard is a gem pack of the shop: the amount and the local store price, and a press that
// buys the pack through the store once the connection is confirmed.
#pragma once

#include "engine/Component.hpp"
#include "engine/ui/Text.hpp"
#include "liveops/CurrencyIAPData.hpp"

namespace dunmere::liveops::ui {

class CurrencyPurchaseIAPCard : public engine::Component {
public:
    // --- Scene data ---
    CurrencyIAPData gemsIAPData;
    engine::Ref<engine::ui::Text> currencyValueText;
    engine::Ref<engine::ui::Text> iAPPriceText;

    // Writes the amount and the price; runs at every opening of the shop.
    void Fill();
    void OnPress();

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::liveops::ui
