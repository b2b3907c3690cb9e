// EnergyPurchasePlayerData is the saved record of the energy purchase: the step of the day's energy ladder
// the next gem purchase pays, the energy offer's purchases of the day, and when the day next resets.
#pragma once

#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::liveops {

struct EnergyPurchasePlayerData {
    int byGemsPurchaseIndex = 0;
    int purchases = 0;
    platform::DateTime isOfferShownToday = platform::DateTime::MinValue;
    platform::DateTime nextRefreshTime = platform::DateTime::MinValue;
};
DUNMERE_RECORD(EnergyPurchasePlayerData, byGemsPurchaseIndex, purchases, isOfferShownToday, nextRefreshTime)

}  // namespace dunmere::liveops
