/*
 * Looks up, creates and refills the entries of the saved limit map. Creation and reset build the
 * same full period, the configured maximum plus the next refresh time, so a new entry and a reset
 * one follow one rule.
 */
#include "economy/ads/AdsLimitPlayerData.hpp"

#include "engine/Routine.hpp"
#include "frame/TimeManager.hpp"

namespace dunmere::economy::ads {

namespace {
AdLimitPlayerData FullPeriod(const data::AdLimitConfigData& config) {
    return {config.maxAdCount, frame::TimeManager::GetNextRefreshTime(config.limitRefreshTime)};
}
}  // namespace

AdLimitPlayerData* AdsLimitPlayerData::TryToGetAdLimitPlayerData(AdPlacement placement) {
    const auto it = adLimitPlayerDatas.find(placement);
    return it == adLimitPlayerDatas.end() ? nullptr : &it->second;
}

AdLimitPlayerData& AdsLimitPlayerData::AddAdLimitData(AdPlacement placement, const data::AdLimitConfigData& config) {
    // An existing entry comes back untouched, so a repeated call neither refills the count nor
    // moves the reset.
    if (auto* existing = TryToGetAdLimitPlayerData(placement)) return *existing;
    return adLimitPlayerDatas[placement] = FullPeriod(config);
}

void AdsLimitPlayerData::ResetAdLimitData(AdPlacement placement, const data::AdLimitConfigData& config) {
    if (auto* entry = TryToGetAdLimitPlayerData(placement)) *entry = FullPeriod(config);
}

}  // namespace dunmere::economy::ads
