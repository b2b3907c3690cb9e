// AdManager shows the advertisements. Until the advertisement service is built no video is ever ready,
// banners are switched off (so they take no screen height), and it reports loaded in its first frame.
#pragma once

#include <functional>
#include <string>

#include "frame/FirstFrameManager.hpp"

namespace dunmere::economy {

class AdManager : public frame::FirstFrameManager<AdManager> {
public:
    bool isBannerAdEnabled = false;

    // Pixels the banner takes at the bottom of the screen: 180 when banners are on, else 0.
    static float BannerAdHeight();
    bool IsRewardVideoAvailable() const { return false; }
    void ShowRewardAd(const std::string& placement, std::function<void(bool)> callback);
    void ShowBanner();
};

}  // namespace dunmere::economy
