/*
 * Connects the shop section to the manager in both directions: Awake registers the section, the
 * manager answers with SetView and SetTimer, and the renewal buttons call back into the manager,
 * which draws new deals and calls SetView again. The callbacks look the manager up anew when they
 * run, since a payment or an advertisement may end long after the press.
 */
#include "liveops/hotsale/HotSaleView.hpp"

#include "economy/AdManager.hpp"
#include "economy/AdPlacement.hpp"
#include "economy/ads/AdLimitManager.hpp"
#include "engine/GameObject.hpp"
#include "frame/util/Extension.hpp"
#include "liveops/hotsale/HotSaleManager.hpp"
#include "liveops/hotsale/HotSaleSlotView.hpp"
#include "liveops/offers/OfferEvents.hpp"

namespace dunmere::liveops::hotsale {

void HotSaleView::Awake() {
    if (auto* sale = HotSaleManager::Instance()) sale->SetView(this);
}

bool HotSaleView::CanRefreshByAd() {
    auto* limits = economy::ads::AdLimitManager::Instance();
    const auto* ads = economy::AdManager::Instance();
    // Both conditions are needed: the limit manager must allow the placement and a rewarded video
    // must be available.
    return limits && ads && limits->IsAdAvailable(economy::AdPlacement::HotSaleRefresh) && ads->IsRewardVideoAvailable();
}

long long HotSaleView::SecondsLeft() const {
    const auto* sale = HotSaleManager::Instance();
    // An end time already past gives 0 rather than a negative number, and so does having no
    // manager.
    return sale ? std::max(0LL, static_cast<long long>(sale->GetRemainingTime().TotalSeconds())) : 0;
}

void HotSaleView::SetView(const std::vector<HotSaleSlotData>& deals, const economy::CurrencyRewardData& price) {
    dealPlayerData = deals;
    for (size_t k = 0; k < hotSaleSlotViews.size(); ++k) {
        auto* slot = hotSaleSlotViews[k].Get();
        if (!slot) continue;
        // Set before the slot's SetView, which copies the index into its purchase callback.
        slot->slotIndex = k;
        if (k < deals.size())
            slot->SetView(deals[k]);
        else
            slot->gameObject().SetActive(false);
    }
    if (auto* button = refreshByCurrency.Get())
        button->SetData(std::make_shared<const economy::CurrencyPurchase>(price),
                        [self = engine::Ref<HotSaleView>(this)](bool paid) {
                            if (auto* view = self.Get()) view->OnRefreshByCurrency(paid);
                        });
    if (auto* ad = refreshByAd.Get()) ad->SetActive(CanRefreshByAd());
}

void HotSaleView::SetTimer(platform::TimeSpan remaining) {
    if (auto* text = remainingTimerText.Get()) text->SetText(frame::Extension::FormatTimerColon(remaining));
}

void HotSaleView::OnEnable() {
    const auto* sale = HotSaleManager::Instance();
    // Before the manager has started there are no deals to report.
    if (!sale || !sale->IsInitialized()) return;
    const auto items = sale->DealItems();
    offers::OfferEvents::HotSaleGemsUseViewed(sale->refreshCost().quantity, items, SecondsLeft());
    if (auto* limits = economy::ads::AdLimitManager::Instance(); limits && limits->IsAdAvailable(economy::AdPlacement::HotSaleRefresh))
        offers::OfferEvents::HotSaleByAdViewed(items, SecondsLeft());
}

void HotSaleView::OnRefreshByCurrency(bool paid) {
    auto* sale = HotSaleManager::Instance();
    if (!paid || !sale) return;
    sale->RefreshDealByCurrency();
    // Read after the renewal, so the report names the new deals and their restarted time.
    offers::OfferEvents::HotSaleGemsUsePurchased(sale->refreshCost().quantity, sale->DealItems(), SecondsLeft());
}

void HotSaleView::OnRefreshByAdClick() {
    auto* ads = economy::AdManager::Instance();
    if (!ads) return;
    // The callback holds nothing of this section, so a watched advertisement renews the deals even
    // if the section is gone by then.
    ads->ShowRewardAd(economy::AdPlacement::HotSaleRefresh, [](bool watched) {
        auto* sale = HotSaleManager::Instance();
        if (!watched || !sale) return;
        sale->RefreshDealByAd();
        offers::OfferEvents::HotSaleByAdPurchased(sale->DealItems(),
                                                  std::max(0LL, static_cast<long long>(sale->GetRemainingTime().TotalSeconds())));
    });
}

}  // namespace dunmere::liveops::hotsale
