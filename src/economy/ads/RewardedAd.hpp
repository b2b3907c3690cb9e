// RewardedAd is a rewarded-video unit: a closed video pays its caller by the game's grant rule (the network's
// reward, enough seconds watched, or always).
#pragma once

#include "economy/ads/FullScreenAdUnit.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::economy::ads {

class RewardedAd : public FullScreenAdUnit {
public:
    explicit RewardedAd(std::string rewardedVideoIdAndroid);

    // Whether a video closed now pays: by the grant rule of AdManager (0: only the network's reward; 1: also
    // after more than AdShowTime seconds; anything else: always). Seconds count as 100 before any show.
    bool ShouldGrant() const;

    platform::DateTime adShowTime = platform::DateTime::MinValue;
    bool adWatchComplete = false;

protected:
    void OnShowStart() override;
    void OnLoaded(const platform::ads::AdInfo& info) override;
    void OnLoadFailed(const platform::ads::AdError& error) override;
    void OnDisplayed() override;
    void OnClicked() override;
    void OnRewardReceived() override;
    void OnHidden() override;
    void OnRevenuePaid(const platform::ads::AdInfo& info) override;
    const char* Kind() const override { return "Rewarded"; }
};

}  // namespace dunmere::economy::ads
