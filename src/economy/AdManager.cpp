#include "economy/AdManager.hpp"

#include <spdlog/spdlog.h>

namespace dunmere::economy {

float AdManager::BannerAdHeight() {
    const AdManager* ads = Instance();
    return ads && ads->isBannerAdEnabled ? 180.f : 0.f;
}

void AdManager::ShowRewardAd(AdPlacement adPlacement, std::function<void(bool)> successAction) {
    spdlog::info("Rewarded video for '{}' not shown: none is loaded", platform::EnumName(adPlacement));
    if (successAction) successAction(false);
}

void AdManager::ShowBanner() { spdlog::info("Banner advertisement switched off"); }

}  // namespace dunmere::economy
