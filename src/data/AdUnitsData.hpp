// AdUnitsData names the advertising network's units the game keeps loaded (rewarded, interstitial, banner)
// and how long after start-up idle units are loaded again by the handlers' own loop.
#pragma once

#include <string>
#include <vector>

#include "platform/JsonRecord.hpp"

namespace dunmere::data {

struct AdUnitsData {
    static constexpr const char* CONTENT_FILE = "economy/ads-units.json";

    int loadAdAfterSeconds = 180;
    std::vector<std::string> rewardedAdList{"dunmere-rewarded-1"};
    std::vector<std::string> interstitialAdList{"dunmere-interstitial-1"};
    std::string bannerId = "dunmere-banner-1";

    // The content file over the defaults; a file that does not read, or leaves a format without a unit, gives
    // the defaults, logged.
    static AdUnitsData LoadContent();
};
DUNMERE_RECORD(AdUnitsData, loadAdAfterSeconds, rewardedAdList, interstitialAdList, bannerId)

}  // namespace dunmere::data
