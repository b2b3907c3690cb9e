// AdManager shows the advertisements. Until the advertisement service is built no video is ever ready,
// banners are switched off (so they take no screen height), and it reports loaded in its first frame.
#pragma once

#include <functional>
#include <string>

#include "economy/AdPlacement.hpp"
#include "frame/FirstFrameManager.hpp"

namespace dunmere::economy {

class AdManager : public frame::FirstFrameManager<AdManager> {
public:
    bool isBannerAdEnabled = false;

    // Pixels the banner takes at the bottom of the screen: 180 when banners are on, else 0.
    static float BannerAdHeight();
    // Virtual so that tests can stand in a network with videos.
    virtual bool IsRewardVideoAvailable() const { return false; }
    // Calls back true after a rewarded view, false otherwise (at once when none is ready).
    virtual void ShowRewardAd(AdPlacement adPlacement, std::function<void(bool)> successAction);
    void ShowBanner();
};

}  // namespace dunmere::economy
