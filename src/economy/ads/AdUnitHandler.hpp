// AdUnitHandler keeps the units of one full-screen format loaded and picks the one whose loaded ad promises
// the most revenue. RewardedAdHandler and InterstitialAdHandler are its two formats.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/ads/FullScreenAdUnit.hpp"

namespace dunmere::economy::ads {

class AdUnitHandler {
public:
    virtual ~AdUnitHandler() = default;

    // Seconds of game time after start-up from which the reload loop loads idle units.
    int loadAdAfterSeconds = 180;

    // Each unit in list order subscribes and starts its first load.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    // The first unit, replaced by each later loaded unit of strictly higher revenue; null without units.
    FullScreenAdUnit* GetHigherRevenueAd() const;
    bool IsAnyLoaded() const;
    // Loads every unit that is neither loading, loaded nor on screen.
    void ReloadAds();
    // The reload loop's pass: ReloadAds once the game has run longer than loadAdAfterSeconds.
    void ReloadPass(double secondsSinceStart);
    const std::vector<std::unique_ptr<FullScreenAdUnit>>& Units() const { return units_; }

protected:
    void Show(AdPlacement placement, FullScreenAdUnit::Answer answer);
    std::vector<std::unique_ptr<FullScreenAdUnit>> units_;

private:
    bool initialized_ = false;
};

class RewardedAdHandler : public AdUnitHandler {
public:
    explicit RewardedAdHandler(const std::vector<std::string>& rewardedAdList);
    bool IsRewardedVideoAvailable() const { return IsAnyLoaded(); }
    void ShowRewardedVideo(AdPlacement placement, FullScreenAdUnit::Answer answer) { Show(placement, std::move(answer)); }
};

class InterstitialAdHandler : public AdUnitHandler {
public:
    explicit InterstitialAdHandler(const std::vector<std::string>& interstitialAdList);
    bool IsInterstitialAdAvailable() const { return IsAnyLoaded(); }
    // Interstitials are not tied to a placement.
    void ShowInterstitialAd(FullScreenAdUnit::Answer answer) { Show(AdPlacement::None, std::move(answer)); }
};

}  // namespace dunmere::economy::ads
