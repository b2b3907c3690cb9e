/*
 * Takes the advertising service from network start to answered video. Initialize starts the
 * network, whose callback leads through the consent check to OnCMPDone, and there the handlers
 * subscribe and the reload loops begin. The availability query and the show both choose their
 * format through UsesInterstitial, so they agree as long as no promised revenue changes between
 * the two calls. started_ guards the one-time start, and bannerRequested_ carries an early banner
 * request over to it.
 */
#include "economy/ads/AppLovinMaxAd.hpp"

#include <exception>

#include <spdlog/spdlog.h>

#include "economy/AdManager.hpp"
#include "economy/ads/AdNeighbours.hpp"
#include "engine/Time.hpp"
#include "platform/Platform.hpp"
#include "platform/ads/Ads.hpp"

namespace dunmere::economy::ads {

AppLovinMaxAd::AppLovinMaxAd(data::AdUnitsData units)
    : rewardedAdHandler(units.rewardedAdList),
      interstitialAdHandler(units.interstitialAdList),
      bannerAdHandler(units.bannerId) {
    rewardedAdHandler.loadAdAfterSeconds = units.loadAdAfterSeconds;
    interstitialAdHandler.loadAdAfterSeconds = units.loadAdAfterSeconds;
}

bool AppLovinMaxAd::IsCMPDone() { return platform::Platform::KeyValues().GetInt(PREFS_KEY, 1) == 1; }

void AppLovinMaxAd::Initialize(std::function<void()> onInitializeDone) {
    // OnCMPDone calls the function stored here, so it has to be in place before the network can
    // report back.
    BaseAd::Initialize(std::move(onInitializeDone));
    auto& network = platform::ads::Ads::Network();
    network.SetHasUserConsent(true);
    // The network keeps the callback; the handle makes it a no-op once this component is gone.
    network.Initialize([self = engine::Ref<AppLovinMaxAd>(this)] {
        if (auto* me = self.Get()) me->OnSdkInitialized();
    });
}

void AppLovinMaxAd::OnSdkInitialized() {
    if (IsCMPDone()) return OnCMPDone();
    platform::ads::Ads::Network().ShowConsentFlow(
        [self = engine::Ref<AppLovinMaxAd>(this)](std::optional<platform::ads::AdError> error) {
            auto* me = self.Get();
            if (!me) return;
            if (error) {
                spdlog::warn("The consent flow failed ({}); advertisements stay off until the next launch",
                             error->message);
                return;
            }
            // Stored before going on, so the next start finds 1 and skips the flow. A failed flow
            // leaves the old value, and the next launch shows it again.
            platform::Platform::KeyValues().SetInt(PREFS_KEY, 1);
            me->OnCMPDone();
        });
}

void AppLovinMaxAd::OnCMPDone() {
    // Runs ahead of the started_ check, so the function is called on each completed report and
    // must bear repetition.
    if (onInitilizeDone) onInitilizeDone();
    // The network reports initialised again on every later start; the units start once.
    if (started_) return;
    started_ = true;
    rewardedAdHandler.Initialize();
    interstitialAdHandler.Initialize();
    if (AdManager::IsBannerAdEnabled()) {
        // Subscribing comes before showing because the banner is put on screen by its loaded
        // event, which would otherwise go unheard.
        bannerAdHandler.Initialize();
        if (bannerRequested_) bannerAdHandler.ShowBannerAd();
    }
    AdNeighbours::SubscribeImpressionRevenue();
    StartRoutine(ReloadLoop(rewardedAdHandler));
    StartRoutine(ReloadLoop(interstitialAdHandler));
}

engine::Routine AppLovinMaxAd::ReloadLoop(AdUnitHandler& handler) {
    for (;;) {
        // Real time paces the passes, but each pass is judged by the engine's game time: with
        // loadAdAfterSeconds at 180, a pass at 180 seconds does nothing and one at 181 reloads
        // idle units.
        co_await engine::WaitRealtime{1.0f};
        handler.ReloadPass(engine::Time::time);
    }
}

bool AppLovinMaxAd::UsesInterstitial() const {
    const FullScreenAdUnit* rewarded = rewardedAdHandler.GetHigherRevenueAd();
    const FullScreenAdUnit* interstitial = interstitialAdHandler.GetHigherRevenueAd();
    if (!interstitial) return false;
    if (!rewarded) return true;
    // A tie goes to the rewarded side: 0.02 against 0.03 picks the interstitial, 0.02 against 0.02
    // the rewarded unit. A unit that is loading counts as 0.
    return rewarded->Revenue() < interstitial->Revenue();
}

bool AppLovinMaxAd::IsVideoAdAvailable() const {
    if (!rewardedAdHandler.IsInitialized()) return false;
    return UsesInterstitial() ? interstitialAdHandler.IsInterstitialAdAvailable()
                              : rewardedAdHandler.IsRewardedVideoAvailable();
}

void AppLovinMaxAd::ShowVideoAd(AdPlacement adPlacement, std::function<void(bool)> rewardedAdSuccess) {
    if (!rewardedAdHandler.IsInitialized()) {
        if (rewardedAdSuccess) rewardedAdSuccess(false);
        return;
    }
    auto answer = [self = engine::Ref<AppLovinMaxAd>(this), done = std::move(rewardedAdSuccess)](bool granted) {
        if (done) done(granted);
        // The caller hears first and may destroy this component in doing so, hence the handle is
        // read after the call and the reload skipped if nothing is left.
        if (auto* me = self.Get()) me->OnAdCompleteReloadAd();
    };
    try {
        if (UsesInterstitial())
            interstitialAdHandler.ShowInterstitialAd(std::move(answer));
        else
            rewardedAdHandler.ShowRewardedVideo(adPlacement, std::move(answer));
    } catch (const std::exception& e) {
        spdlog::error("Showing an advertisement failed: {}", e.what());
    }
}

void AppLovinMaxAd::OnAdCompleteReloadAd() {
    // Both formats are topped up whichever was shown, since either may serve the next request.
    rewardedAdHandler.ReloadAds();
    interstitialAdHandler.ReloadAds();
}

void AppLovinMaxAd::ShowBannerAd() {
    // Asked before the network has started (the loading view may close first): shown once it has.
    bannerRequested_ = true;
    if (started_) bannerAdHandler.ShowBannerAd();
}

void AppLovinMaxAd::ShowTestSuite() { platform::ads::Ads::Network().ShowTestSuite(); }

}  // namespace dunmere::economy::ads
