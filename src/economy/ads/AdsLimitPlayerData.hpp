// AdsLimitPlayerData is the saved record of the advertisement limits: for each placement seen, the videos left
// in its period and when the period ends.
#pragma once

#include "data/AdLimitConfigsData.hpp"
#include "economy/ads/PlacementName.hpp"
#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::economy::ads {

struct AdLimitPlayerData {
    int adCount = 0;  // may fall below 0: the placement then stays closed until its reset
    platform::DateTime nextLimitRefresh;

    bool operator==(const AdLimitPlayerData&) const = default;
};
DUNMERE_RECORD(AdLimitPlayerData, adCount, nextLimitRefresh)

struct AdsLimitPlayerData {
    platform::OrderedMap<AdPlacement, AdLimitPlayerData> adLimitPlayerDatas;

    AdLimitPlayerData* TryToGetAdLimitPlayerData(AdPlacement placement);
    // The existing entry, or a new one with the full count and the next reset of its period.
    AdLimitPlayerData& AddAdLimitData(AdPlacement placement, const data::AdLimitConfigData& config);
    // An existing entry gets the full count and the next reset; a missing one stays missing.
    void ResetAdLimitData(AdPlacement placement, const data::AdLimitConfigData& config);
};
DUNMERE_RECORD(AdsLimitPlayerData, adLimitPlayerDatas)

}  // namespace dunmere::economy::ads
