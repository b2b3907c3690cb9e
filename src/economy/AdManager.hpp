// AdManager is the game's one front of advertisements: features ask whether a rewarded video is ready and ask
// for one for a placement, and hear yes (the reward was earned) or no exactly once. It also shows the banner
// and the network's test suite. Placement limits are the features' business (AdLimitManager).
//
// Life cycle: it reports loaded in its first frame, before the network has started, so start-up never waits
// for advertisements; the same frame starts the back end (AppLovinMaxAd, put on its object when the scene has
// none).
#pragma once

#include <functional>
#include <memory>

#include "data/AdLimitConfigsData.hpp"
#include "economy/ads/PlacementName.hpp"
#include "economy/ads/BaseAd.hpp"
#include "frame/FirstFrameManager.hpp"
#include "frame/ui/SafeAreaBG.hpp"

namespace dunmere::economy {

class AdManager : public frame::FirstFrameManager<AdManager> {
public:
    engine::Ref<ads::BaseAd> baseAd;
    engine::Ref<frame::ui::SafeAreaBG> safeAreaBG;
    // The tuning shared with the limits; the game's asset unless the scene gives one.
    std::shared_ptr<data::AdLimitConfigsData> configsData;
    AdPlacement adPlacement = AdPlacement::None;  // of the last request

    // The tuning of the registered manager, or of the game's asset without one.
    static int GrandCondition();
    static int AdShowTime();
    static bool IsBannerAdEnabled();
    // Pixels the banner keeps free at the bottom of the screen: 180 when banners are on, else 0.
    static float BannerAdHeight();

    // Virtual so that tests can stand in a service with videos.
    virtual bool IsRewardVideoAvailable() const;
    // No video ready: successAction(false) at once. Otherwise the back end shows one and answers once.
    virtual void ShowRewardAd(AdPlacement placement, std::function<void(bool)> successAction);
    // Only with banners on: the safe area makes room, then the banner shows.
    void ShowBannerAd();
    void ShowBanner() { ShowBannerAd(); }
    void ShowTestSuite();

protected:
    void OnManagerAwake() override;
    // Life cycle: the first frame starts the back end.
    void OnFirstFrame() override;

private:
    static const data::AdLimitConfigsData& Config();
};

}  // namespace dunmere::economy
