/*
 * Passes the shop's and the energy purchase's events on to analytics, and gives currency to the
 * player. Publisher events are dropped without a log line when there is no publisher, while the
 * resource and energy events go to static calls with no such check. GiveCurrencyWithFlight is the
 * one method here that changes player data. Nothing is stored between calls.
 */
#include "liveops/ShopNeighbours.hpp"

#include <spdlog/spdlog.h>

#include "economy/EconomyNeighbours.hpp"
#include "frame/DataManager.hpp"
#include "liveops/CurrencyIAPData.hpp"
#include "services/AnalyticsEvents.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"

namespace dunmere::liveops {

namespace {
// Looked up again for each event instead of being kept, so a publisher that appears or goes
// between two events is noticed. The result can be null, which is why each caller tests it.
services::PruxaEngineAnalytics* Publisher() { return services::AnalyticsManager::PruxaEngineAnalytics(); }
}  // namespace

void ShopNeighbours::ShopGemsPurchased(const CurrencyIAPData& pack) {
    if (auto* publisher = Publisher()) publisher->RecordShopGemsPurchaseEvent({pack.analyticsName, pack.productId, pack.currencyRewardData});
}

void ShopNeighbours::EnergyByGemsPromotionViewed(const std::string& triggeredBy, const std::string& source, int gems, int energy) {
    if (auto* publisher = Publisher()) publisher->RecordEnergyByGemsPromotionViewedEvent(triggeredBy, source, gems, energy);
}

void ShopNeighbours::EnergyByGemsPurchased(const std::string& triggeredBy, const std::string& source, int gems, int energy) {
    if (auto* publisher = Publisher()) publisher->RecordEnergyByGemsPurchaseEvent(triggeredBy, source, gems, energy);
}

void ShopNeighbours::EnergyByAdPromotionViewed(int energy) {
    if (auto* publisher = Publisher()) publisher->RecordEnergyByAdPromotionViewedEvent(energy);
}

void ShopNeighbours::EnergyByAdPurchased(int energy) {
    if (auto* publisher = Publisher()) publisher->RecordEnergyByAdPurchaseEvent(energy);
}

void ShopNeighbours::ItemByGemsPromotionViewed(const std::string& triggeredBy, const std::string& source, int gems,
                                               board::ItemId item) {
    if (auto* publisher = Publisher()) publisher->RecordItemByGemsPromotionViewedEvent(triggeredBy, source, gems, item);
}

void ShopNeighbours::ItemByGemsPurchased(const std::string& triggeredBy, const std::string& source, int gems, board::ItemId item) {
    if (auto* publisher = Publisher()) publisher->RecordItemByGemsPurchaseEvent(triggeredBy, source, gems, item);
}

void ShopNeighbours::ResourceSource(int currencyId, int amount, const std::string& itemType, const std::string& itemId) {
    // A float holds whole numbers exactly up to 16777216; a larger amount may be rounded in the
    // report, as 16777217 becomes 16777216.
    services::ResourceAnalytics::ResourceEvent_Source(currencyId, float(amount), itemType, itemId);
}

void ShopNeighbours::ResourceSink(int currencyId, int amount, const std::string& itemType, const std::string& itemId) {
    services::ResourceAnalytics::ResourceEvent_Sink(currencyId, float(amount), itemType, itemId);
}

void ShopNeighbours::EnergyBoughtWithGems(int gems) { services::EnergyAnalytics::EnergyBuyGems(gems); }

void ShopNeighbours::GiveCurrencyWithFlight(const economy::CurrencyRewardData& reward, engine::Vec3 from) {
    auto* data = frame::DataManager::Instance();
    // Without a DataManager nothing is added, saved or animated; the log line names the amount and
    // currency that were not given.
    if (!data) return spdlog::error("{} of currency {} not given: there is no DataManager", reward.quantity, reward.currencyId);
    // The balance is changed and the save requested before the flight starts, so neither waits for
    // the animation.
    data->AddCurrency(reward);
    data->SavePlayerData();
    economy::EconomyNeighbours::PlayCurrencyAnimation(reward, from, true);
}

}  // namespace dunmere::liveops
