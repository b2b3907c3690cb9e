// AdLimitManager caps how many rewarded videos each placement may offer per refresh period (a slot of the day
// of the placement's length) and keeps the counts in one saved record. Placement owners ask IsAdAvailable
// before offering a video and call OnAdWatched after a rewarded view; the ad service never asks it.
#pragma once

#include <memory>
#include <string>

#include "data/AdLimitConfigsData.hpp"
#include "economy/ads/PlacementName.hpp"
#include "economy/ads/AdsLimitPlayerData.hpp"
#include "frame/FirstFrameManager.hpp"

namespace dunmere::economy::ads {

class AdLimitManager : public frame::FirstFrameManager<AdLimitManager> {
public:
    static constexpr const char* PREFS_KEY = "AdsLimitPlayerData";
    // Holds "Done" once the record has the current layout; a record without it is from an older layout.
    static constexpr const char* LAYOUT_KEY = "AdsLimitPasrs1";
    static constexpr const char* LAYOUT_DONE = "Done";
    // Where a stored record that does not parse is kept before a fresh one replaces it.
    static constexpr const char* CORRUPT_BACKUP_KEY = "AdsLimitPlayerData_Corrupt";

    // The tuning; the game's shared asset unless the scene gives one.
    explicit AdLimitManager(std::shared_ptr<data::AdLimitConfigsData> config = {}) : adLimitConfigsData(std::move(config)) {}
    std::shared_ptr<data::AdLimitConfigsData> adLimitConfigsData;
    AdsLimitPlayerData adsLimitPlayerData;

    // Whether the placement may offer a video now; an entry first seen, or whose period has ended, is filled
    // up (and saved) on the way. Off for a placement without configuration or with no videos per period.
    bool IsAdAvailable(AdPlacement placement);
    // One video of the placement watched: its count goes down by one and is saved (nothing for an entry never
    // seen).
    void OnAdWatched(AdPlacement placement);

    // Reads the record (loading runs once, on the first frame or at the first question before it).
    void LoadData();
    // Fills up every saved entry whose period has ended, and brings a reset further away than one period
    // (saved under a clock that ran ahead) to now plus the period, with a log line; saves once if any changed.
    void CheckLimitReset();
    void SaveData();

    // The record's stored text (through the save gate's cache); empty when none is stored.
    static std::string PrefsData();
    static void SetPrefsData(const std::string& text);

protected:
    void OnManagerAwake() override;
    // Life cycle: the first frame loads the record and runs the reset pass.
    void OnFirstFrame() override;

private:
    AdsLimitPlayerData CreateDefaultData() const;
    void EnsureLoaded();

    bool loaded_ = false;
};

}  // namespace dunmere::economy::ads
