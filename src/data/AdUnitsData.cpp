/*
 * Reads the ad units over the defaults and accepts the result only when the rewarded and
 * interstitial lists both have entries.
 */
#include "data/AdUnitsData.hpp"

#include <spdlog/spdlog.h>

#include "data/AssetJson.hpp"
#include "data/ContentFile.hpp"

namespace dunmere::data {

AdUnitsData AdUnitsData::LoadContent() {
    const AdUnitsData defaults;
    const auto text = ReadContentFile(CONTENT_FILE, "ad units");
    if (!text) return defaults;
    AdUnitsData units = ReadAssetOver(*text, defaults, CONTENT_FILE);
    if (units.rewardedAdList.empty() || units.interstitialAdList.empty()) {
        spdlog::warn("the ad units of the content list no rewarded or no interstitial unit; the defaults are used");
        // The whole file is dropped, its banner and delay included.
        return defaults;
    }
    return units;
}

}  // namespace dunmere::data
