/*
 * Fills one slot from a deal, charges for it through the price button and redraws the stock after
 * a sale. The view works on its own copy of the deal; the manager holds the real stock, so a sale
 * goes to it first and the copy is taken again afterwards.
 */
#include "liveops/hotsale/HotSaleSlotView.hpp"

#include "economy/EconomyNeighbours.hpp"
#include "engine/GameObject.hpp"
#include "liveops/hotsale/HotSaleManager.hpp"
#include "liveops/offers/OfferEvents.hpp"

namespace dunmere::liveops::hotsale {

void HotSaleSlotView::SetView(const HotSaleSlotData& deal) {
    dealPlayerData = deal;
    const auto* manager = HotSaleManager::Instance();
    const auto price = manager ? manager->DealPrice(deal.itemId) : std::nullopt;
    if (!price) {
        // Nothing to charge: the deal is not offered.
        currencyPurchase.reset();
        gameObject().SetActive(false);
        return;
    }
    if (auto* info = infoButton.Get()) info->SetItemId(deal.itemId);
    if (auto* image = itemImage.Get()) image->SetSprite(economy::EconomyNeighbours::ItemSprite(deal.itemId));
    currencyPurchase = std::make_shared<const economy::CurrencyPurchase>(*price);
    if (auto* button = purchaseButton.Get()) {
        // Answered by slot to the manager, which sells it; this view only shows the result while it lives.
        button->SetData(currencyPurchase, [self = engine::Ref<HotSaleSlotView>(this), slot = slotIndex, id = deal.itemId,
                                           quantity = price->quantity](bool paid) {
            auto* sale = HotSaleManager::Instance();
            // SellDeal gives the item and lowers the stock; if the payment failed or the sale is
            // refused, neither the redraw nor the report follows.
            if (!paid || !sale || !sale->SellDeal(slot)) return;
            if (auto* view = self.Get()) {
                view->dealPlayerData = sale->PlayerData().dealPlayerDatas[slot];
                view->Refresh();
            }
            // Outside the check for the view, so the purchase is reported even when the slot has
            // been destroyed meanwhile.
            offers::OfferEvents::ItemByCurrencyPurchased("hot_sale", "shop", quantity, id);
        });
    }
    Refresh();
    gameObject().SetActive(true);
    offers::OfferEvents::ItemByCurrencyViewed("hot_sale", "shop", price->quantity, deal.itemId);
}

void HotSaleSlotView::Refresh() {
    // At a stock of 0 the button and the count give way to the out-of-stock object.
    const bool soldOut = dealPlayerData.remainStock <= 0;
    if (auto* button = purchaseButton.Get()) button->gameObject().SetActive(!soldOut);
    if (auto* text = remainStockText.Get()) {
        text->gameObject().SetActive(!soldOut);
        text->SetText(std::to_string(dealPlayerData.remainStock) + " Left");
    }
    if (auto* out = outOfStockGO.Get()) out->SetActive(soldOut);
}

}  // namespace dunmere::liveops::hotsale
