#include "economy/ads/AdNeighbours.hpp"

#include <spdlog/spdlog.h>

#include "services/AdjustAnalytics.hpp"

namespace dunmere::economy::ads {

namespace {
const char* ActionName(AdAction action) {
    switch (action) {
        case AdAction::Clicked: return "Clicked";
        case AdAction::Show: return "Show";
        case AdAction::FailedShow: return "FailedShow";
        case AdAction::RewardReceived: return "RewardReceived";
        case AdAction::Loaded: return "Loaded";
    }
    return "";
}

// Each event goes out only when the eCPM passes its threshold: a richer impression sends several.
void RevenueThreshold(const char* key, double threshold, double ecpm) {
    if (!(ecpm > threshold)) return;
    spdlog::info("analytics: {} value {} revenue {}", key, ecpm / 100000, static_cast<long long>(ecpm));
}
}  // namespace

void AdNeighbours::Funnel(const char* eventName) { spdlog::info("analytics: {}", eventName); }

void AdNeighbours::AdTrackEvent(AdAction action, platform::ads::AdFormat format, const std::string& placement) {
    spdlog::info("analytics: ad {} {} {}", ActionName(action), platform::ads::AdFormatName(format),
                 placement.empty() ? "NULL" : placement);
}

void AdNeighbours::ReportRevenue(const platform::ads::AdInfo& info, const std::string& placement) {
    spdlog::info("analytics: ad_impression {} {} {} {} USD", info.networkName, info.adUnitId,
                 platform::ads::AdFormatName(info.format), info.revenue);
    services::AdjustAnalytics::TrackAdRevenueEvent(info.revenue, info.networkName, info.adUnitId, placement);
    const double ecpm = info.revenue * 100000;
    RevenueThreshold("CPM_greaterthan_1000", 100000, ecpm);
    RevenueThreshold("CPM_greaterthan_500", 50000, ecpm);
    RevenueThreshold("CPM_greaterthan_100", 10000, ecpm);
    RevenueThreshold("CPM_greaterthan_10", 1000, ecpm);
    RevenueThreshold("CPM_greaterthan_0.001", 0.1, ecpm);
}

void AdNeighbours::SubscribeImpressionRevenue() {
    spdlog::info("analytics: game analytics follows the network's impression revenue");
}

}  // namespace dunmere::economy::ads
