// HotSaleSlotView is one deal of the hot sale: the item's picture and info button, what is left of it and
// its price button; sold out, it shows so. A deal whose item has no price is hidden.
#pragma once

#include <memory>

#include "board/ui/InfoButton.hpp"
#include "economy/CurrencyPurchaseButton.hpp"
#include "engine/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "liveops/hotsale/HotSalePlayerData.hpp"

namespace dunmere::liveops::hotsale {

class HotSaleSlotView : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::ui::Text> remainStockText;
    engine::Ref<engine::GameObject> outOfStockGO;
    engine::Ref<board::ui::InfoButton> infoButton;
    engine::Ref<economy::CurrencyPurchaseButton> purchaseButton;
    size_t slotIndex = 0;

    HotSaleSlotData dealPlayerData;
    std::shared_ptr<const economy::CurrencyPurchase> currencyPurchase;

    void SetView(const HotSaleSlotData& deal);
    void Refresh();

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::liveops::hotsale
