// AppLovinMaxAd is the advertising back end in use: it starts the network with the consent step, keeps the
// rewarded and interstitial units loaded, and serves each video request from whichever format's best loaded
// unit promises more revenue (an interstitial then stands in for the video and always pays).
//
// Life cycle: Initialize (once, from AdManager's first frame) starts the network; when it reports initialised
// and consent is done, the handlers start and their reload loops run once a second of real time until the
// component is destroyed, which also drops every subscription to the network.
#pragma once

#include <functional>
#include <optional>

#include "data/AdUnitsData.hpp"
#include "economy/ads/AdUnitHandler.hpp"
#include "economy/ads/BannerAd.hpp"
#include "economy/ads/BaseAd.hpp"
#include "engine/Routine.hpp"

namespace dunmere::economy::ads {

class AppLovinMaxAd : public BaseAd {
public:
    // 1 once the consent flow has been completed; read and written in the key-value store itself.
    static constexpr const char* PREFS_KEY = "isCMPDone";

    explicit AppLovinMaxAd(data::AdUnitsData units = data::AdUnitsData::LoadContent());

    void Initialize(std::function<void()> onInitializeDone) override;
    void ShowVideoAd(AdPlacement adPlacement, std::function<void(bool)> rewardedAdSuccess) override;
    bool IsVideoAdAvailable() const override;
    void ShowBannerAd() override;
    void ShowTestSuite() override;

    // Absent counts as done (1), so a fresh install is not asked the consent of an existing user.
    static bool IsCMPDone();
    // Whether the interstitial side serves the next request: its best unit promises strictly more.
    bool UsesInterstitial() const;

    RewardedAdHandler rewardedAdHandler;
    InterstitialAdHandler interstitialAdHandler;
    BannerAdHandler bannerAdHandler;

private:
    void OnSdkInitialized();
    void OnCMPDone();
    void OnAdCompleteReloadAd();
    engine::Routine ReloadLoop(AdUnitHandler& handler);

    bool started_ = false;
    bool bannerRequested_ = false;
};

}  // namespace dunmere::economy::ads
