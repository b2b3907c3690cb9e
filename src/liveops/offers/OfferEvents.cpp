#include "liveops/offers/OfferEvents.hpp"

#include <spdlog/spdlog.h>

#include "liveops/offers/IAPOfferRewardData.hpp"

// The scheme's records are not built yet: each event leaves a debug line with its values.
namespace dunmere::liveops::offers {

namespace {
std::string Ids(const std::vector<board::ItemId>& items) {
    std::string text;
    for (const auto& id : items) text += (text.empty() ? "" : ",") + std::to_string(id.categoryId) + ":" + std::to_string(id.tier);
    return text;
}
}  // namespace

void OfferEvents::OfferViewed(const std::string& triggeredBy, const std::string& source, const IAPOfferRewardData& bundle,
                              long long secondsLeft, int purchases) {
    spdlog::debug("offer viewed: {} {} {} {}s {}", triggeredBy, source, bundle.analyticsOfferName, secondsLeft, purchases);
}
void OfferEvents::OfferPurchased(const std::string& triggeredBy, const std::string& source, const IAPOfferRewardData& bundle,
                                 long long secondsLeft, int purchases) {
    spdlog::debug("offer purchased: {} {} {} {}s {}", triggeredBy, source, bundle.analyticsOfferName, secondsLeft, purchases);
}
void OfferEvents::HotSaleGemsUseViewed(int gems, const std::vector<board::ItemId>& items, long long secondsLeft) {
    spdlog::debug("hot sale renewal viewed: {} gems [{}] {}s", gems, Ids(items), secondsLeft);
}
void OfferEvents::HotSaleGemsUsePurchased(int gems, const std::vector<board::ItemId>& items, long long secondsLeft) {
    spdlog::debug("hot sale renewed: {} gems [{}] {}s", gems, Ids(items), secondsLeft);
}
void OfferEvents::HotSaleByAdViewed(const std::vector<board::ItemId>& items, long long secondsLeft) {
    spdlog::debug("hot sale renewal by advertisement viewed: [{}] {}s", Ids(items), secondsLeft);
}
void OfferEvents::HotSaleByAdPurchased(const std::vector<board::ItemId>& items, long long secondsLeft) {
    spdlog::debug("hot sale renewed by advertisement: [{}] {}s", Ids(items), secondsLeft);
}
void OfferEvents::ItemByCurrencyViewed(const std::string& from, const std::string& source, int price, board::ItemId item) {
    spdlog::debug("item for currency viewed: {} {} {} {}:{}", from, source, price, item.categoryId, item.tier);
}
void OfferEvents::ItemByCurrencyPurchased(const std::string& from, const std::string& source, int price, board::ItemId item) {
    spdlog::debug("item for currency bought: {} {} {} {}:{}", from, source, price, item.categoryId, item.tier);
}

}  // namespace dunmere::liveops::offers
