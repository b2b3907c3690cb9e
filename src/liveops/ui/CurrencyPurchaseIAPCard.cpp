/*
 * Fill only writes the card's two texts. A press goes through a chain of callbacks: the connection
 * check, the store purchase, then either the grant with its reports or the failure report. The
 * callbacks carry copies of the pack and of the position, so none of them reaches back to the
 * card.
 */
#include "liveops/ui/CurrencyPurchaseIAPCard.hpp"

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "economy/EconomyNeighbours.hpp"
#include "economy/IAPManager.hpp"
#include "frame/util/Extension.hpp"
#include "liveops/ShopNeighbours.hpp"

namespace dunmere::liveops::ui {

void CurrencyPurchaseIAPCard::Fill() {
    if (auto* text = currencyValueText.Get()) text->SetText(std::to_string(gemsIAPData.currencyRewardData.quantity));
    const auto* store = economy::IAPManager::Instance();
    // With no store manager, USD and 0.01 stand in, so the price text is still written.
    const auto [code, price] = store ? store->GetLocalPrice(gemsIAPData.productId) : std::pair<std::string, std::string>{"USD", "0.01"};
    if (auto* text = iAPPriceText.Get()) text->SetText(frame::Extension::GetIapPriceText(code, price));
}

void CurrencyPurchaseIAPCard::OnPress() {
    // The pack and where the card stood are taken now: the grant must not need the card, which may be gone
    // (the shop closed, the scene changed) when the store answers.
    const CurrencyIAPData pack = gemsIAPData;
    const engine::Vec3 from = transform().position();
    economy::EconomyNeighbours::CheckNetConnection([pack, from] {
        auto* store = economy::IAPManager::Instance();
        // Holds only the product id and serves both failures: no store manager, and the store's
        // own failure callback.
        const auto failed = [id = pack.productId] {
            economy::EconomyNeighbours::IAPFail(id);
            spdlog::info("OnPurchaseFail: {}", id);
        };
        if (!store) return failed();
        // Reported before the purchase starts, so the attempt precedes its success or failure
        // however quickly the store answers.
        economy::EconomyNeighbours::IAPAttempt(pack.productId);
        store->PurchaseProduct(
            pack.productId,
            [pack, from] {
                ShopNeighbours::GiveCurrencyWithFlight(pack.currencyRewardData, from);
                economy::EconomyNeighbours::IAPSuccess(pack.productId);
                ShopNeighbours::ResourceSource(pack.currencyRewardData.currencyId, pack.currencyRewardData.quantity, "Shop",
                                               pack.GetAnalyticsItemId());
                ShopNeighbours::ShopGemsPurchased(pack);
            },
            failed);
    });
}

}  // namespace dunmere::liveops::ui
