#include "liveops/ShopNeighbours.hpp"

#include <spdlog/spdlog.h>

#include "economy/EconomyNeighbours.hpp"
#include "frame/DataManager.hpp"
#include "liveops/CurrencyIAPData.hpp"
#include "services/AnalyticsEvents.hpp"

namespace dunmere::liveops {

// The publisher's scheme records these views and purchases; until it does they leave a log line.

void ShopNeighbours::ShopGemsPurchased(const CurrencyIAPData& pack) {
    spdlog::info("publisher: shop gems purchase {} ({} gems)", pack.GetAnalyticsItemId(), pack.currencyRewardData.quantity);
}

void ShopNeighbours::EnergyByGemsPromotionViewed(const std::string& triggeredBy, const std::string& source, int gems, int energy) {
    spdlog::info("publisher: energy by gems promotion viewed ({}, {}, {} gems, {} energy)", triggeredBy, source, gems, energy);
}

void ShopNeighbours::EnergyByGemsPurchased(const std::string& triggeredBy, const std::string& source, int gems, int energy) {
    spdlog::info("publisher: energy by gems purchase ({}, {}, {} gems, {} energy)", triggeredBy, source, gems, energy);
}

void ShopNeighbours::EnergyByAdPromotionViewed(int energy) {
    spdlog::info("publisher: energy by advertisement promotion viewed ({} energy)", energy);
}

void ShopNeighbours::EnergyByAdPurchased(int energy) { spdlog::info("publisher: energy by advertisement ({} energy)", energy); }

void ShopNeighbours::ItemByGemsPromotionViewed(const std::string& triggeredBy, const std::string& source, int gems,
                                               board::ItemId item) {
    spdlog::info("publisher: item by gems promotion viewed ({}, {}, {} gems, item {}/{})", triggeredBy, source, gems,
                 item.categoryId, item.tier);
}

void ShopNeighbours::ItemByGemsPurchased(const std::string& triggeredBy, const std::string& source, int gems, board::ItemId item) {
    spdlog::info("publisher: item by gems purchase ({}, {}, {} gems, item {}/{})", triggeredBy, source, gems, item.categoryId,
                 item.tier);
}

void ShopNeighbours::ResourceSource(int currencyId, int amount, const std::string& itemType, const std::string& itemId) {
    services::ResourceAnalytics::ResourceEvent_Source(currencyId, float(amount), itemType, itemId);
}

void ShopNeighbours::ResourceSink(int currencyId, int amount, const std::string& itemType, const std::string& itemId) {
    services::ResourceAnalytics::ResourceEvent_Sink(currencyId, float(amount), itemType, itemId);
}

void ShopNeighbours::EnergyBoughtWithGems(int gems) { services::EnergyAnalytics::EnergyBuyGems(gems); }

void ShopNeighbours::GiveCurrencyWithFlight(const economy::CurrencyRewardData& reward, engine::Vec3 from) {
    auto* data = frame::DataManager::Instance();
    if (!data) return spdlog::error("{} of currency {} not given: there is no DataManager", reward.quantity, reward.currencyId);
    data->AddCurrency(reward);
    data->SavePlayerData();
    economy::EconomyNeighbours::PlayCurrencyAnimation(reward, from, true);
}

}  // namespace dunmere::liveops
