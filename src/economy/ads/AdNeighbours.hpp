// AdNeighbours is where the advertisement service reaches the analytics facades of other subsystems (the ad
// funnel, the game-analytics ad events, impression revenue), kept in one place so each call has a single
// seam. Without an analytics manager (a world that builds only a few managers) the events go to the log.
#pragma once

#include <string>

#include "platform/ads/AdTypes.hpp"

namespace dunmere::economy::ads {

enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Loaded };

struct AdNeighbours {
    // The rewarded-advertisement funnel ("RewardAd_Requested", "RewardAd_Load_Success", ...).
    static void Funnel(const char* eventName);
    // The game-analytics ad event; an empty placement is sent as "NULL".
    static void AdTrackEvent(AdAction action, platform::ads::AdFormat format, const std::string& placement);
    // The impression, the attribution revenue and the eCPM threshold events of one paid impression.
    static void ReportRevenue(const platform::ads::AdInfo& info, const std::string& placement);
    static void SubscribeImpressionRevenue();
};

}  // namespace dunmere::economy::ads
