// IAPOfferRewardData is one reward bundle sold for store money: its name in analytics, the store product
// that pays it and what it gives. The rewards are the product's content in the store's product table, so a
// purchase the game grants later without its offer (after a restart) gives exactly the same.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/BaseReward.hpp"
#include "economy/Purchases.hpp"

namespace dunmere::liveops::offers {

struct IAPOfferRewardData {
    static constexpr const char* CONTENT_FILE = "liveops/offers.json";

    int offerId = 0;
    std::string title;
    std::string icon;  // the offer button's picture
    std::string analyticsOfferName;
    std::shared_ptr<const economy::IAPPurchase> iapPurchase;
    economy::RewardList rewards;

    // Every reward in list order, then one resource source event over the bundle ("Feature", its name).
    void GiveReward() const;

    // The bundles of content, their rewards taken from the store's product table; a bundle whose product
    // the table does not list is left out with an error line (it could not be granted).
    static std::vector<IAPOfferRewardData> LoadContent();
};

}  // namespace dunmere::liveops::offers
