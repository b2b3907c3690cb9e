// The reward road's data: the designers' themes (each a token picture, its look and its road of steps), the
// points a merge and a served order earn by tier (content/liveops/reward-road.json), and the saved record of
// the running cycle ("RewardRoadPrefs").
#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/BaseReward.hpp"
#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::liveops {

// One step of a road: the points it takes (counted from the end of the step before), the toast that names
// it and the reward it pays.
struct RewardRoadEventTargetData {
    int targetPoints = 0;
    std::string toastText;
    economy::RewardPtr targetReward;

    void GiveReward() const {
        if (targetReward) targetReward->GiveReward();
    }
};

// A theme: its pictures and colours and its road.
struct RewardRoadEventData {
    std::string title;
    std::string tokenSprite;
    std::string iconSprite;
    std::string colour;
    std::vector<RewardRoadEventTargetData> eventTargetDatas;

    // The step at the index, or the last one past the end; none on an empty road.
    const RewardRoadEventTargetData* GetEventTargetData(int index) const;
    int StepCount() const { return static_cast<int>(eventTargetDatas.size()); }
};

struct RewardRoadContent {
    static constexpr const char* FILE_NAME = "liveops/reward-road.json";
    static constexpr int FALLBACK_THEME = 1;

    std::map<int, RewardRoadEventData> eventThemeData;
    std::map<int, int> mergeWisePoints;      // tier made by a merge -> points
    std::map<int, int> orderTierWisePoints;  // tier of a served order's item -> points

    // The theme of the id; an unknown id falls back on theme 1 (none when that is missing too).
    const RewardRoadEventData* Theme(int themeId) const;
    // The id a record of this theme plays: the id itself when it is known, else the fallback.
    int PlayableTheme(int themeId) const;
    // Points of the items' tiers in the map; tiers not in it earn nothing.
    static int SumPoints(const std::map<int, int>& points, const std::vector<board::ItemId>& items);

    static RewardRoadContent LoadContent();
};

// The saved record of one cycle.
struct RewardRoadProgressData {
    int runCount = 0;
    int themeId = 0;
    bool isAnnounced = false;
    bool isStarted = false;
    bool isCompleted = false;
    bool isEnded = false;
    int levelIndex = 0;
    int earnedPoints = 0;
    platform::DateTime eventStartTime;

    bool CanEventEndPopupShow() const { return isAnnounced && !isEnded; }
};
DUNMERE_RECORD(RewardRoadProgressData, runCount, themeId, isAnnounced, isStarted, isCompleted, isEnded, levelIndex,
               earnedPoints, eventStartTime)

}  // namespace dunmere::liveops
