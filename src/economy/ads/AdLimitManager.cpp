/*
 * Loads one record of remaining views and next reset per placement, refills it as periods end, and
 * writes the whole record back after each change. Loading happens once through EnsureLoaded,
 * started by the first frame or by an earlier question or watched view, and ends with the reset
 * pass. Between loads IsAdAvailable refills the placement it is asked about, so a period that ends
 * during play needs no timer.
 */
#include "economy/ads/AdLimitManager.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/Routine.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/TimeManager.hpp"

namespace dunmere::economy::ads {

using frame::PlayerPrefsHelper;

void AdLimitManager::OnManagerAwake() {
    // Loading dereferences the configuration without a check, so it must be set before the first
    // load; one given to the constructor is kept.
    if (!adLimitConfigsData) adLimitConfigsData = data::AdLimitConfigsData::Asset();
}

void AdLimitManager::OnFirstFrame() { EnsureLoaded(); }

void AdLimitManager::EnsureLoaded() {
    if (!loaded_) LoadData();
}

std::string AdLimitManager::PrefsData() { return PlayerPrefsHelper::GetString(PREFS_KEY); }

void AdLimitManager::SetPrefsData(const std::string& text) { PlayerPrefsHelper::SetString(PREFS_KEY, text); }

// Covers the placements configured now; one configured later gets its entry when IsAdAvailable
// first meets it.
AdsLimitPlayerData AdLimitManager::CreateDefaultData() const {
    AdsLimitPlayerData record;
    for (const auto& [placement, config] : adLimitConfigsData->adLimitConfigDatas) record.AddAdLimitData(placement, config);
    return record;
}

void AdLimitManager::LoadData() {
    // Set before the work, so the single load also counts as done when the stored text does not
    // parse.
    loaded_ = true;
    const std::string text = PrefsData();
    if (text.empty()) {
        adsLimitPlayerData = CreateDefaultData();
        // The layout marker goes with the first record, or the next launch would take it for an old layout.
        PlayerPrefsHelper::SetString(LAYOUT_KEY, LAYOUT_DONE);
        SaveData();
    } else if (!PlayerPrefsHelper::HasKey(LAYOUT_KEY)) {
        spdlog::info("The advertisement limits were saved in an older layout; they start again full");
        adsLimitPlayerData = CreateDefaultData();
        PlayerPrefsHelper::SetString(LAYOUT_KEY, LAYOUT_DONE);
        SaveData();
    } else {
        std::string error;
        if (auto parsed = platform::FromJsonText<AdsLimitPlayerData>(text, &error)) {
            adsLimitPlayerData = std::move(*parsed);
        } else {
            // The backup must come before SaveData, which overwrites the unreadable text under its
            // own key. The layout marker is already present in this branch and needs no writing.
            PlayerPrefsHelper::SetString(CORRUPT_BACKUP_KEY, text);
            spdlog::error("The saved advertisement limits do not parse ({}); they are kept under {} and start again full",
                          error, CORRUPT_BACKUP_KEY);
            adsLimitPlayerData = CreateDefaultData();
            SaveData();
        }
    }
    CheckLimitReset();
}

void AdLimitManager::CheckLimitReset() {
    const auto now = frame::TimeManager::Now();
    bool changed = false;
    for (auto& [placement, entry] : adsLimitPlayerData.adLimitPlayerDatas) {
        data::AdLimitConfigData config;
        // Entries of placements no longer configured stay in the record untouched.
        if (!adLimitConfigsData->TryToGetAdLimitConfigData(placement, config)) continue;
        if (entry.nextLimitRefresh <= now) {
            adsLimitPlayerData.ResetAdLimitData(placement, config);
            changed = true;
            continue;
        }
        // A reset further away than one period was set under a clock running ahead (a server's wrong Date):
        // left alone it would keep the placement closed for as long as the clock was wrong.
        const int period = frame::TimeManager::UsableRefreshMinutes(config.limitRefreshTime);
        // With a usable period of 60 minutes at 10:20, latest is 11:20: a saved reset of 11:00
        // stays, while one of 15:00 is moved to 11:20 unless the slot itself ends that late. Only
        // the time moves; the remaining count is kept.
        const auto latest = now + platform::TimeSpan::FromMinutes(period);
        // A period that does not divide the day can put a fair reset a little further (its last slot is short).
        if (entry.nextLimitRefresh <= std::max(latest, frame::TimeManager::NextRefreshTimeAt(now, period))) continue;
        spdlog::warn("The advertisement limit of {} resets at {}, more than its period of {} minutes away; it resets "
                     "at {} instead",
                     platform::EnumName(placement), entry.nextLimitRefresh.ToIsoString(), period, latest.ToIsoString());
        entry.nextLimitRefresh = latest;
        changed = true;
    }
    if (changed) SaveData();
}

bool AdLimitManager::IsAdAvailable(AdPlacement placement) {
    EnsureLoaded();
    data::AdLimitConfigData config;
    // This check comes first, so a placement that is unconfigured or switched off never gains an
    // entry here.
    if (!adLimitConfigsData->TryToGetAdLimitConfigData(placement, config) || !config.IsAdActive()) return false;
    AdLimitPlayerData* entry = adsLimitPlayerData.TryToGetAdLimitPlayerData(placement);
    if (!entry) {
        entry = &adsLimitPlayerData.AddAdLimitData(placement, config);
        SaveData();
    }
    // While the period runs, the count decides. A reset time equal to now counts as passed, just
    // as in CheckLimitReset.
    if (entry->nextLimitRefresh > frame::TimeManager::Now()) return entry->adCount > 0;
    adsLimitPlayerData.ResetAdLimitData(placement, config);
    SaveData();
    // The entry has just been refilled and IsAdActive held above, so the count need not be read
    // again.
    return true;
}

void AdLimitManager::OnAdWatched(AdPlacement placement) {
    EnsureLoaded();
    AdLimitPlayerData* entry = adsLimitPlayerData.TryToGetAdLimitPlayerData(placement);
    if (!entry) return;
    // The count has no floor here; IsAdAvailable treats anything below one as used up until the
    // next refill.
    --entry->adCount;
    SaveData();
}

void AdLimitManager::SaveData() { SetPrefsData(platform::ToJsonText(adsLimitPlayerData)); }

}  // namespace dunmere::economy::ads
