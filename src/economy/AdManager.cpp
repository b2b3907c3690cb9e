#include "economy/AdManager.hpp"

#include <spdlog/spdlog.h>

namespace dunmere::economy {

float AdManager::BannerAdHeight() {
    const AdManager* ads = Instance();
    return ads && ads->isBannerAdEnabled ? 180.f : 0.f;
}

void AdManager::ShowRewardAd(const std::string& placement, std::function<void(bool)> callback) {
    spdlog::info("Rewarded video for '{}' not shown: none is loaded", placement);
    if (callback) callback(false);
}

void AdManager::ShowBanner() { spdlog::info("Banner advertisement switched off"); }

}  // namespace dunmere::economy
