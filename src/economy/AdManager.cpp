/*
 * Connects the game's requests for advertisements to whichever back end sits in baseAd. Waking
 * settles the tuning and the back end, the first frame starts that back end, and later calls pass
 * through to it. While it is missing, a video request is answered no and the other calls do
 * nothing.
 */
#include "economy/AdManager.hpp"

#include <spdlog/spdlog.h>

#include "economy/ads/AppLovinMaxAd.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "platform/screens/OutsideServiceScreens.hpp"

namespace dunmere::economy {

const data::AdLimitConfigsData& AdManager::Config() {
    const AdManager* ads = Instance();
    return ads && ads->configsData ? *ads->configsData : *data::AdLimitConfigsData::Asset();
}

int AdManager::GrandCondition() { return Config().grandCondition; }
int AdManager::AdShowTime() { return Config().adShowTime; }
bool AdManager::IsBannerAdEnabled() { return Config().isBannerAdEnabled; }

// Without a registered manager the height is 0 even when the asset turns banners on.
float AdManager::BannerAdHeight() { return Instance() && IsBannerAdEnabled() ? 180.f : 0.f; }

void AdManager::OnManagerAwake() {
    if (!configsData) configsData = data::AdLimitConfigsData::Asset();
    // The network's own screens and its frame pump live with the game that uses them.
    platform::screens::OutsideServiceScreens::Attach(gameObject().scene()->world());
    // A back end set in the scene wins, then one on the same object; a new one is added only
    // without both.
    if (!baseAd) {
        baseAd = gameObject().GetComponent<ads::BaseAd>();
        if (!baseAd) baseAd = &gameObject().AddComponent<ads::AppLovinMaxAd>();
    }
}

void AdManager::OnFirstFrame() {
    // The start may finish after this manager is gone, so the callback holds a Ref and tests it
    // instead of capturing a bare pointer.
    if (auto* ad = baseAd.Get())
        ad->Initialize([self = engine::Ref<AdManager>(this)] {
            if (auto* me = self.Get()) me->OnLoadingDone();
        });
}

bool AdManager::IsRewardVideoAvailable() const {
    const auto* ad = baseAd.Get();
    return ad && ad->IsVideoAdAvailable();
}

void AdManager::ShowRewardAd(AdPlacement placement, std::function<void(bool)> successAction) {
    adPlacement = placement;
    if (!IsRewardVideoAvailable()) {
        spdlog::info("Rewarded video for '{}' not shown: none is loaded", ads::PlacementName(placement));
        if (successAction) successAction(false);
        return;
    }
    // IsRewardVideoAvailable as written here is true only with a back end present, which is why
    // baseAd is used without a test.
    baseAd->ShowVideoAd(placement, std::move(successAction));
}

void AdManager::ShowBannerAd() {
    if (!IsBannerAdEnabled()) return;
    if (auto* safe = safeAreaBG.Get()) safe->ApplySafeArea();
    if (auto* ad = baseAd.Get()) ad->ShowBannerAd();
}

void AdManager::ShowTestSuite() {
    if (auto* ad = baseAd.Get()) ad->ShowTestSuite();
}

}  // namespace dunmere::economy
