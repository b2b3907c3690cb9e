/*
 * Turns the game's offer and hot-sale moments into calls on the publisher's analytics object, and
 * drops them silently when there is none. Bundle events pass through Offer and ClaimLimit, which
 * asks IAPOfferManager for the cap; events with a time left pass through Seconds to fit an int.
 */
#include "liveops/offers/OfferEvents.hpp"

#include <algorithm>
#include <cstdint>

#include "liveops/offers/IAPOfferManager.hpp"
#include "liveops/offers/IAPOfferRewardData.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"

namespace dunmere::liveops::offers {

namespace {
// Fetched anew for each event and may be null, so callers test it first.
services::PruxaEngineAnalytics* Publisher() { return services::AnalyticsManager::PruxaEngineAnalytics(); }

services::PublisherStoreOffer Offer(const IAPOfferRewardData& bundle) {
    // A bundle without a store product is reported with an empty product id rather than
    // dereferencing null.
    return {bundle.analyticsOfferName, bundle.iapPurchase ? bundle.iapPurchase->productId : std::string(), bundle.rewards};
}

// The offer's cap on purchases in its window; -1 (left out) when it has none.
int ClaimLimit(const IAPOfferRewardData& bundle) {
    const auto* offers = IAPOfferManager::Instance();
    // A missing manager and an offer that is not configured both give 0 here, and so -1 below; a
    // cap of 3 is passed on as 3.
    const int cap = offers ? offers->MaxPurchases(bundle.offerId) : 0;
    return cap > 0 ? cap : -1;
}

// Clamped before the cast so that a long value cannot overflow: 3000000000 becomes 2147483647, and
// -50 becomes -1.
int Seconds(long long secondsLeft) { return static_cast<int>(std::clamp<long long>(secondsLeft, -1, INT32_MAX)); }
}  // namespace

void OfferEvents::OfferViewed(const std::string& triggeredBy, const std::string& source, const IAPOfferRewardData& bundle,
                              long long secondsLeft, int /*purchases*/) {
    if (auto* publisher = Publisher())
        publisher->RecordOfferPromotionViewedEvent(triggeredBy, source, Offer(bundle), Seconds(secondsLeft), ClaimLimit(bundle));
}
// Takes the same fields as the viewed event, so the two can be compared for one offer. The manager
// passes at least 0 seconds here, even for a window that has ended.
void OfferEvents::OfferPurchased(const std::string& triggeredBy, const std::string& source, const IAPOfferRewardData& bundle,
                                 long long secondsLeft, int /*purchases*/) {
    if (auto* publisher = Publisher())
        publisher->RecordOfferPurchaseEvent(triggeredBy, source, Offer(bundle), Seconds(secondsLeft), ClaimLimit(bundle));
}
// Hot-sale events carry their items directly and look up no cap, so they do not depend on
// IAPOfferManager.
void OfferEvents::HotSaleGemsUseViewed(int gems, const std::vector<board::ItemId>& items, long long secondsLeft) {
    if (auto* publisher = Publisher()) publisher->RecordHotSaleGemsUsePromotionViewedEvent(gems, items, Seconds(secondsLeft));
}
void OfferEvents::HotSaleGemsUsePurchased(int gems, const std::vector<board::ItemId>& items, long long secondsLeft) {
    if (auto* publisher = Publisher()) publisher->RecordHotSaleGemsUsePurchaseEvent(gems, items, Seconds(secondsLeft));
}
// The advertisement events carry no price, only the items and the time left.
void OfferEvents::HotSaleByAdViewed(const std::vector<board::ItemId>& items, long long secondsLeft) {
    if (auto* publisher = Publisher()) publisher->RecordHotSaleByAdPromotionViewedEvent(items, Seconds(secondsLeft));
}
void OfferEvents::HotSaleByAdPurchased(const std::vector<board::ItemId>& items, long long secondsLeft) {
    if (auto* publisher = Publisher()) publisher->RecordHotSaleByAdPurchaseEvent(items, Seconds(secondsLeft));
}
// The currency is always reported as gems: price goes to the publisher's gems event, here and in
// the purchase below.
void OfferEvents::ItemByCurrencyViewed(const std::string& from, const std::string& source, int price, board::ItemId item) {
    if (auto* publisher = Publisher()) publisher->RecordItemByGemsPromotionViewedEvent(from, source, price, item);
}
void OfferEvents::ItemByCurrencyPurchased(const std::string& from, const std::string& source, int price, board::ItemId item) {
    if (auto* publisher = Publisher()) publisher->RecordItemByGemsPurchaseEvent(from, source, price, item);
}

}  // namespace dunmere::liveops::offers
