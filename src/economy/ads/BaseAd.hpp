// BaseAd is what the advertisement service asks of an advertising back end: start it, show a video for a
// placement answered yes or no, say whether one is ready, show the banner and the test suite. The base does
// nothing and never has a video.
#pragma once

#include <functional>

#include "economy/ads/PlacementName.hpp"
#include "engine/Component.hpp"

namespace dunmere::economy::ads {

class BaseAd : public engine::Component {
public:
    std::function<void()> onInitilizeDone;

    virtual void Initialize(std::function<void()> onInitializeDone) { onInitilizeDone = std::move(onInitializeDone); }
    virtual void ShowVideoAd(AdPlacement /*adPlacement*/, std::function<void(bool)> /*rewardedAdSuccess*/) {}
    virtual bool IsVideoAdAvailable() const { return false; }
    virtual void ShowBannerAd() {}
    virtual void ShowTestSuite() {}

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::economy::ads
