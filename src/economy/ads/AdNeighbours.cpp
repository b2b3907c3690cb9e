/*
 * Translates the advertisement service's own enums and event names into calls on the analytics
 * facades. Funnel events are looked up by name, ad events go to the game analytics object or,
 * without one, to the log, and one paid impression is reported to several receivers. No state is
 * kept, so each call stands alone.
 */
#include "economy/ads/AdNeighbours.hpp"

#include <string_view>

#include <spdlog/spdlog.h>

#include "services/AdjustAnalytics.hpp"
#include "services/AnalyticsEvents.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/GameAnalytics.hpp"

namespace dunmere::economy::ads {

namespace {
namespace ga = platform::analytics;

// The switch has no default, so a compiler can warn when a new AdAction lacks a case. A value
// outside the enum falls through to Undefined; ServiceType follows the same pattern.
ga::AdAction ServiceAction(AdAction action) {
    switch (action) {
        case AdAction::Clicked: return ga::AdAction::Clicked;
        case AdAction::Show: return ga::AdAction::Show;
        case AdAction::FailedShow: return ga::AdAction::FailedShow;
        case AdAction::RewardReceived: return ga::AdAction::RewardReceived;
        case AdAction::Loaded: return ga::AdAction::Loaded;
    }
    return ga::AdAction::Undefined;
}

ga::AdType ServiceType(platform::ads::AdFormat format) {
    switch (format) {
        case platform::ads::AdFormat::Rewarded: return ga::AdType::RewardedVideo;
        case platform::ads::AdFormat::Interstitial: return ga::AdType::Interstitial;
        case platform::ads::AdFormat::Banner: return ga::AdType::Banner;
    }
    return ga::AdType::Undefined;
}
}  // namespace

void AdNeighbours::Funnel(const char* eventName) {
    using services::AdAnalytics;
    // Pairs each accepted name with the function that reports it. A new funnel event needs a row
    // here, or Funnel only logs a warning and reports nothing.
    static constexpr std::pair<std::string_view, void (*)()> FUNNEL[] = {
        {"RewardAd_Requested", AdAnalytics::RewardAdRequested},
        {"RewardAd_Load_Success", AdAnalytics::RewardAdLoadSuccess},
        {"RewardAd_Load_Fail", AdAnalytics::RewardAdLoadFail},
        {"RewardAd_Display_Success", AdAnalytics::RewardAdDisplaySuccess},
        {"RewardAd_Display_Fail", AdAnalytics::RewardAdDisplayFail},
        {"RewardAd_Reward_Grant", AdAnalytics::RewardAdRewardGrant},
        {"RewardAd_Dismissed", AdAnalytics::RewardAdDismissed},
        {"RewardAd_Clicked", AdAnalytics::RewardAdClicked},
    };
    // name is a string_view, so this compares the text and not the pointers; eventName must not be
    // null. The first match reports and ends the search.
    for (const auto& [name, report] : FUNNEL)
        if (name == eventName) return report();
    spdlog::warn("analytics: {} is not an advertisement funnel event", eventName);
}

void AdNeighbours::AdTrackEvent(AdAction action, platform::ads::AdFormat format, const std::string& placement) {
    // The manager is asked on each call, so events start to reach it as soon as it exists. The
    // fallback logs the translated action, so the log shows the name that would have been sent.
    if (auto* game = services::AnalyticsManager::GameAnalytics())
        return game->AdTrackEvent(ServiceAction(action), ServiceType(format), placement);
    spdlog::info("analytics: ad {} {} {}", ga::AdActionName(ServiceAction(action)), platform::ads::AdFormatName(format),
                 placement.empty() ? "NULL" : placement);
}

void AdNeighbours::ReportRevenue(const platform::ads::AdInfo& info, const std::string& placement) {
    // The same revenue goes to all three calls, and the threshold events get nothing else. Only
    // the attribution event carries the placement. The format name is copied into a string of its
    // own for the call.
    services::AdAnalytics::Ad_Impression(info.networkName, info.adUnitId, std::string(platform::ads::AdFormatName(info.format)),
                                         info.revenue);
    services::AdjustAnalytics::TrackAdRevenueEvent(info.revenue, info.networkName, info.adUnitId, placement);
    services::AdAnalytics::RevenueThresholdEvents(info.revenue);
}

void AdNeighbours::SubscribeImpressionRevenue() {
    spdlog::info("analytics: game analytics follows the network's impression revenue");
}

}  // namespace dunmere::economy::ads
