// AdLimitConfigsData is the advertisement tuning: how a closed rewarded video is granted, whether the banner
// runs, and how many videos each placement may show per refresh period. The limits and the ad service read
// the same asset; remote configuration may replace its values at start-up.
#pragma once

#include <memory>
#include <string_view>

#include "economy/AdPlacement.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::data {

struct AdLimitConfigData {
    int maxAdCount = 0;          // videos per period; 0 or less switches the placement off
    int limitRefreshTime = 1440;  // period in minutes, cutting the day into slots from midnight

    bool IsAdActive() const { return maxAdCount > 0; }
    bool operator==(const AdLimitConfigData&) const = default;
};
DUNMERE_RECORD(AdLimitConfigData, maxAdCount, limitRefreshTime)

struct AdLimitConfigsData {
    static constexpr const char* CONTENT_FILE = "economy/ads-limits.json";

    // 0: a closed video pays only after the network's reward; 1: also after adShowTime seconds of watching;
    // any other value: always.
    int grandCondition = 1;
    int adShowTime = 15;
    bool isBannerAdEnabled = false;
    platform::OrderedMap<economy::AdPlacement, AdLimitConfigData> adLimitConfigDatas;

    bool TryToGetAdLimitConfigData(economy::AdPlacement placement, AdLimitConfigData& out) const;

    // What the game uses when the content file cannot be read: every placement on, five videos a day.
    static AdLimitConfigsData Defaults();
    // A document (content or remote) read over `base`; one that does not read gives `base`, logged.
    static AdLimitConfigsData FromJsonText(std::string_view text, const AdLimitConfigsData& base, const char* what);
    static AdLimitConfigsData LoadContent();

    // The one asset in the game, made from content on first use; the limits and the ad service share it.
    static std::shared_ptr<AdLimitConfigsData> Asset();
    static void SetAsset(std::shared_ptr<AdLimitConfigsData> asset);
};
DUNMERE_RECORD(AdLimitConfigsData, grandCondition, adShowTime, isBannerAdEnabled, adLimitConfigDatas)

}  // namespace dunmere::data
