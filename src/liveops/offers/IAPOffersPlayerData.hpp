// IAPOffersPlayerData is the saved state of the timed store offers: per offer whose window is open (or was
// opened and not cleared yet) the purchases made in it and the end of the window.
#pragma once

#include <string>

#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::liveops::offers {

struct OfferPlayerData {
    int purchases = 0;
    platform::DateTime endOfferTime;

    bool IsOfferExpired(platform::DateTime now) const { return endOfferTime <= now; }
    bool CanOfferBePurchased(int maxPurchase) const { return purchases < maxPurchase; }
    bool operator==(const OfferPlayerData&) const = default;
};
DUNMERE_RECORD(OfferPlayerData, purchases, endOfferTime)

struct IAPOffersPlayerData {
    // By offer id (its decimal text: JSON object keys are text), in the order the windows were opened.
    platform::OrderedMap<std::string, OfferPlayerData> iapOffersPurchases;
    bool operator==(const IAPOffersPlayerData&) const = default;
};
DUNMERE_RECORD(IAPOffersPlayerData, iapOffersPurchases)

}  // namespace dunmere::liveops::offers
