/*
 * Maps a store product id to one of four fixed pack names by substring search on a lowercased
 * copy.
 */
#include "liveops/CurrencyIAPData.hpp"

#include <algorithm>
#include <cctype>

namespace dunmere::liveops {

std::string CurrencyIAPData::GetAnalyticsItemId() const {
    std::string id = productId;
    // Taking unsigned char matters: std::tolower is undefined for negative values.
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Matches anywhere, so "gempack20" also gives "Gempack2".
    if (id.find("gempack2") != std::string::npos) return "Gempack2";
    if (id.find("gempack3") != std::string::npos) return "Gempack3";
    if (id.find("gempack4") != std::string::npos) return "Gempack4";
    return "Gempack1";
}

}  // namespace dunmere::liveops
