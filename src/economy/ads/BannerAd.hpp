// BannerAd is the bottom banner: created on request, shown whenever an ad has loaded for it, refreshed by the
// network, and reloaded at once when a load fails. BannerAdHandler is the service's front of it.
#pragma once

#include <string>
#include <vector>

#include "platform/ads/AdNetwork.hpp"

namespace dunmere::economy::ads {

class BannerAd {
public:
    explicit BannerAd(std::string bannerIdAndroid) : bannerIdAndroid_(std::move(bannerIdAndroid)) {}

    // Subscribes to the network's banner events; dropping the banner drops them.
    void Initialize();
    // Bottom centre, transparent strip, refreshing by itself.
    void ShowBannerAd();
    void ForceStopBannerAd();
    const std::string& AdUnitId() const { return bannerIdAndroid_; }

private:
    void OnLoaded();
    void OnLoadFailed();
    void OnClicked();
    void OnRevenuePaid(const platform::ads::AdInfo& info);

    std::string bannerIdAndroid_;
    std::vector<platform::ads::Subscription> subscriptions_;
};

class BannerAdHandler {
public:
    explicit BannerAdHandler(std::string bannerId) : bannerAd(std::move(bannerId)) {}
    void Initialize() { bannerAd.Initialize(); }
    void ShowBannerAd() { bannerAd.ShowBannerAd(); }
    void ForceStopBannerAds() { bannerAd.ForceStopBannerAd(); }

    BannerAd bannerAd;
};

}  // namespace dunmere::economy::ads
