/*
 * Adds interstitial logging and tracking to the shared unit cycle and decides the payout: a close
 * with the caller still waiting grants, however briefly the ad was on screen. The tracking events
 * sent here carry an empty placement.
 */
#include "economy/ads/InterstitialAd.hpp"

#include <spdlog/spdlog.h>

#include "economy/ads/AdNeighbours.hpp"

namespace dunmere::economy::ads {

using platform::ads::AdFormat;

InterstitialAd::InterstitialAd(std::string interstitialAdIdAndroid)
    : FullScreenAdUnit(std::move(interstitialAdIdAndroid), AdFormat::Interstitial) {}

void InterstitialAd::OnLoaded(const platform::ads::AdInfo& info) {
    spdlog::info("Interstitial ad loaded {}", adUnitId_);
    FullScreenAdUnit::OnLoaded(info);
}

void InterstitialAd::OnDisplayFailed(const platform::ads::AdError& error) {
    FullScreenAdUnit::OnDisplayFailed(error);
    AdNeighbours::AdTrackEvent(AdAction::FailedShow, AdFormat::Interstitial, {});
}

void InterstitialAd::OnDisplayed() {
    spdlog::info("Interstitial ad displayed");
    AdNeighbours::Funnel("RewardAd_Display_Success");
    AdNeighbours::AdTrackEvent(AdAction::Show, AdFormat::Interstitial, {});
}

void InterstitialAd::OnClicked() {
    spdlog::info("Interstitial ad clicked");
    AdNeighbours::Funnel("RewardAd_Clicked");
    AdNeighbours::AdTrackEvent(AdAction::Clicked, AdFormat::Interstitial, {});
}

void InterstitialAd::OnHidden() {
    // A show answered earlier, for instance with false after a failed display, gets no grant and
    // no grant step in the funnel, while the reload and the dismissal tracking still run.
    if (IsWaitingForAnswer()) {
        AdNeighbours::Funnel("RewardAd_Reward_Grant");
        Grant();
    }
    spdlog::info("Interstitial ad dismissed");
    // Returns at once if the caller's answer has already started a reload; with nobody waiting,
    // this call is what refills the unit.
    Load();
    AdNeighbours::Funnel("RewardAd_Dismissed");
    AdNeighbours::AdTrackEvent(AdAction::RewardReceived, AdFormat::Interstitial, {});
}

void InterstitialAd::OnRevenuePaid(const platform::ads::AdInfo& info) {
    spdlog::info("Interstitial ad revenue paid {}", info.revenue);
    AdNeighbours::ReportRevenue(info, {});
}

}  // namespace dunmere::economy::ads
