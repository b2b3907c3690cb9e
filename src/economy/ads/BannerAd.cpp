/*
 * Turns the network's banner events into tracking, logging and the banner's own display.
 * ShowBannerAd creates the banner and starts its refresh, but the banner is put on screen in
 * OnLoaded, and a failed load leads to another LoadBanner call. Both reactions need Initialize to
 * have subscribed first.
 */
#include "economy/ads/BannerAd.hpp"

#include <exception>

#include <spdlog/spdlog.h>

#include "economy/ads/AdNeighbours.hpp"
#include "platform/ads/Ads.hpp"

namespace dunmere::economy::ads {

using platform::ads::AdFormat;
using platform::ads::AdInfo;

void BannerAd::Initialize() {
    auto& events = platform::ads::Ads::Network().Events(AdFormat::Banner);
    // Dropping the old subscriptions keeps a repeated Initialize from handling each event twice.
    subscriptions_.clear();
    // The callbacks capture this, so a subscribed banner must stay at its address.
    auto mine = [this](const AdInfo& i) { return i.adUnitId == bannerIdAndroid_; };
    subscriptions_.push_back(events.loaded.Subscribe([this, mine](const AdInfo& i) {
        if (mine(i)) OnLoaded();
    }));
    subscriptions_.push_back(events.loadFailed.Subscribe([this, mine](const AdInfo& i, const platform::ads::AdError&) {
        if (mine(i)) OnLoadFailed();
    }));
    subscriptions_.push_back(events.clicked.Subscribe([this, mine](const AdInfo& i) {
        if (mine(i)) OnClicked();
    }));
    // Revenue is checked for its unit id inside: a report without one is an error of its own.
    subscriptions_.push_back(events.revenuePaid.Subscribe([this, mine](const AdInfo& i) {
        if (i.adUnitId.empty() || mine(i)) OnRevenuePaid(i);
    }));
}

void BannerAd::ShowBannerAd() {
    auto& network = platform::ads::Ads::Network();
    network.CreateBanner(bannerIdAndroid_, platform::ads::BannerPosition::BottomCenter);
    network.SetBannerBackgroundColor(bannerIdAndroid_, 0x00000000);
    network.StartBannerAutoRefresh(bannerIdAndroid_);
}

void BannerAd::ForceStopBannerAd() {
    auto& network = platform::ads::Ads::Network();
    network.DestroyBanner(bannerIdAndroid_);
    network.StopBannerAutoRefresh(bannerIdAndroid_);
}

void BannerAd::OnLoaded() {
    spdlog::info("Banner Ad Loaded");
    AdNeighbours::AdTrackEvent(AdAction::Loaded, AdFormat::Banner, {});
    // A load is tracked as a show too, because the banner is put on screen right here; each later
    // loaded event of this unit reports both again.
    AdNeighbours::AdTrackEvent(AdAction::Show, AdFormat::Banner, {});
    platform::ads::Ads::Network().ShowBanner(bannerIdAndroid_);
}

void BannerAd::OnLoadFailed() {
    spdlog::info("Banner Ad Load Failed");
    AdNeighbours::AdTrackEvent(AdAction::FailedShow, AdFormat::Banner, {});
    try {
        // A throw from the retry is logged and stopped here, so it does not travel back into the
        // network code that raised the event. It starts no further retry by itself.
        platform::ads::Ads::Network().LoadBanner(bannerIdAndroid_);
    } catch (const std::exception& e) {
        spdlog::error("LoadBanner  Exception {}", e.what());
    }
}

void BannerAd::OnClicked() {
    AdNeighbours::AdTrackEvent(AdAction::Clicked, AdFormat::Banner, {});
    spdlog::info("Banner Ad Clicked");
}

void BannerAd::OnRevenuePaid(const AdInfo& info) {
    // Reports for other units were filtered out in Initialize, so just an empty id can end here,
    // before any revenue is tracked or reported without a unit to tie it to.
    if (info.adUnitId.empty()) {
        spdlog::error("OnBannerAdRevenuePaidEvent adUnitId IsNullOrEmpty");
        return;
    }
    AdNeighbours::AdTrackEvent(AdAction::RewardReceived, AdFormat::Banner, {});
    spdlog::info("Banner ad revenue paid {}", info.revenue);
    AdNeighbours::ReportRevenue(info, {});
}

}  // namespace dunmere::economy::ads
