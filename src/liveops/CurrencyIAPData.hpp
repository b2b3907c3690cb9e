// CurrencyIAPData is one gem pack of the shop: the store product that sells it, its name for analytics and
// the currency it gives. The packs are designers' data in content/liveops/shop.json.
#pragma once

#include <string>
#include <vector>

#include "economy/RewardKinds.hpp"

namespace dunmere::liveops {

class CurrencyIAPData {
public:
    std::string productId;
    std::string analyticsName;
    economy::CurrencyRewardData currencyRewardData;

    // "Gempack2", "Gempack3" or "Gempack4" when the product id holds that name in any letter case (in that
    // order of checks), otherwise "Gempack1".
    std::string GetAnalyticsItemId() const;
};

}  // namespace dunmere::liveops
