// The settings of the local advertising network, read from the "ads" section of the configuration file.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace dunmere::platform::ads {

// How a full-screen ad is answered when no player is meant to look at it (tests, automated runs).
enum class AutoAnswer {
    None,        // the ad screen is shown and the player closes it
    WatchToEnd,  // the countdown runs out, then the ad closes by itself
    CloseEarly,  // the ad closes at the first frame it may (a rewarded ad before its reward)
};

// How the consent dialog is answered without a screen.
enum class AutoConsent { None, Accept, Decline };

struct AdSettings {
    std::string networkName = "Dunmere Local Ads";
    double loadDelaySeconds = 2.0;  // from a load request to its loaded or failed answer
    double fillRate = 0.9;          // share of loads that get an ad, 0..1
    uint32_t seed = 0;              // of the fill draws; 0 draws a fresh seed at each start
    double rewardedSeconds = 15.0;  // countdown after which a rewarded ad has earned its reward
    double interstitialSeconds = 5.0;  // countdown before an interstitial may be closed
    double bannerRefreshSeconds = 30.0;  // a visible banner with automatic refresh loads a new ad this often
    double rewardedRevenue = 0.012;      // USD per impression
    double interstitialRevenue = 0.008;
    double bannerRevenue = 0.0005;
    AutoAnswer answerWithoutScreen = AutoAnswer::None;
    AutoConsent consentWithoutScreen = AutoConsent::None;

    // A member that is missing keeps its default. A section that is not an object, a member of the wrong
    // type or out of range, or an unknown answer name gives the defaults as a whole, with one log line.
    static AdSettings FromJson(const nlohmann::json& section);
};

}  // namespace dunmere::platform::ads
