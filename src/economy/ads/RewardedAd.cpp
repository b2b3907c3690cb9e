/*
 * Records when a rewarded show began and whether the network reported its reward, and weighs both
 * at the close to pay or refuse. OnShowStart resets the record, OnRewardReceived sets the flag
 * without answering, and OnHidden gives the verdict, so a reward reported during the video pays
 * once it is closed.
 */
#include "economy/ads/RewardedAd.hpp"

#include <spdlog/spdlog.h>

#include "economy/AdManager.hpp"
#include "economy/ads/AdNeighbours.hpp"
#include "engine/Routine.hpp"
#include "frame/TimeManager.hpp"

namespace dunmere::economy::ads {

using platform::ads::AdFormat;

RewardedAd::RewardedAd(std::string rewardedVideoIdAndroid)
    : FullScreenAdUnit(std::move(rewardedVideoIdAndroid), AdFormat::Rewarded) {}

void RewardedAd::OnShowStart() {
    adShowTime = frame::TimeManager::Now();
    // A reward earned in the previous show must not pay for this one.
    adWatchComplete = false;
}

bool RewardedAd::ShouldGrant() const {
    // Time runs from the start of the show request, not from the display event. The comparison
    // below is strict: with AdShowTime at 20 and no reward, rule 1 refuses a close at exactly 20
    // seconds and pays one at 21.
    const double elapsed =
        adShowTime == platform::DateTime::MinValue ? 100.0 : (frame::TimeManager::Now() - adShowTime).TotalSeconds();
    switch (AdManager::GrandCondition()) {
        case 0: return adWatchComplete;
        case 1: return adWatchComplete || elapsed > AdManager::AdShowTime();
        default: return true;
    }
}

void RewardedAd::OnLoaded(const platform::ads::AdInfo& info) {
    spdlog::info("Rewarded ad loaded: {}", adUnitId_);
    FullScreenAdUnit::OnLoaded(info);
}

void RewardedAd::OnLoadFailed(const platform::ads::AdError& error) {
    FullScreenAdUnit::OnLoadFailed(error);
    AdNeighbours::AdTrackEvent(AdAction::FailedShow, AdFormat::Rewarded, PlacementName(adPlacement));
}

void RewardedAd::OnDisplayed() {
    spdlog::info("Rewarded ad displayed:{}", adUnitId_);
    AdNeighbours::Funnel("RewardAd_Display_Success");
    AdNeighbours::AdTrackEvent(AdAction::Show, AdFormat::Rewarded, PlacementName(adPlacement));
}

void RewardedAd::OnClicked() {
    spdlog::info("Rewarded ad clicked");
    AdNeighbours::Funnel("RewardAd_Clicked");
    AdNeighbours::AdTrackEvent(AdAction::Clicked, AdFormat::Rewarded, PlacementName(adPlacement));
}

void RewardedAd::OnRewardReceived() {
    spdlog::info("Rewarded ad received reward: {}", adUnitId_);
    // Matters if it arrives before the close. Once OnHidden has settled the show, the answer
    // stands, and the next show clears the flag.
    adWatchComplete = true;
    AdNeighbours::Funnel("RewardAd_Reward_Grant");
    AdNeighbours::AdTrackEvent(AdAction::RewardReceived, AdFormat::Rewarded, PlacementName(adPlacement));
}

void RewardedAd::OnHidden() {
    if (IsWaitingForAnswer()) {
        if (ShouldGrant())
            Grant();
        else
            Settle(false);
    }
    spdlog::info("Rewarded ad dismissed: {}", adUnitId_);
    // Follows the answer, whose own reload may already have this unit loading; the call then does
    // nothing.
    Load();
    AdNeighbours::Funnel("RewardAd_Dismissed");
}

void RewardedAd::OnRevenuePaid(const platform::ads::AdInfo& info) {
    spdlog::info("Rewarded ad revenue paid {}", info.revenue);
    AdNeighbours::ReportRevenue(info, PlacementName(adPlacement));
}

}  // namespace dunmere::economy::ads
