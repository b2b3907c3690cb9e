// BalloonRiseEventData is the designers' balloon-rise event: the token picture, how much energy brings a
// balloon and which balloon, the items a finished cycle takes away, and the ladder of milestones whose
// rungs pay their rewards. MileStoneData is one rung. BalloonRisePlayerData is the event's saved record.
#pragma once

#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/BaseReward.hpp"
#include "economy/RewardKinds.hpp"
#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::liveops {

struct MileStoneData {
    int level = 0;      // rung number, 1 for the first
    int milestone = 0;  // the cumulative token total that reaches it
    economy::RewardList rewards;
};

struct BalloonRiseEventData {
    static constexpr const char* CONTENT_FILE = "liveops/balloon-rise.json";
    // The rungs the popup has views for.
    static constexpr int MAX_RUNGS = 8;

    std::string tokenSprite = "emoji:🎟️";
    int spawnItemInterval = 0;
    economy::ItemRewardData spawnItemReward;
    std::vector<board::ItemId> eventItems;
    std::vector<MileStoneData> mileStonesData;
    // Why the event cannot run (a ladder that is empty or out of order, no balloon, no interval); empty when
    // it can.
    std::vector<std::string> errors;

    bool IsPlayable() const { return errors.empty(); }
    const MileStoneData* LastMileStoneData() const { return mileStonesData.empty() ? nullptr : &mileStonesData.back(); }
    // Rungs are numbered 1, 2, ... by their place; none for 0 or past the top.
    const MileStoneData* GetMileStoneDataByLevel(int level) const;
    // The level of the highest rung the points reach; 0 below the first.
    int GetLastMileStoneLevelByProgressPoint(int points) const;

    static BalloonRiseEventData LoadContent();
};

struct BalloonRisePlayerData {
    int runCount = 0;
    bool isAnnounced = false;
    bool isStarted = false;
    bool isCompleted = false;
    bool isEnded = false;
    int lastClaimedMilestone = 0;
    int progressPoint = 0;
    int remainingToAdd = 0;
    int usedEnergy = 0;
    bool canClearItems = true;
    platform::DateTime eventStartTime;

    bool CanEventEndPopupShow() const { return isAnnounced && !isEnded; }
};
DUNMERE_RECORD(BalloonRisePlayerData, runCount, isAnnounced, isStarted, isCompleted, isEnded, lastClaimedMilestone,
               progressPoint, remainingToAdd, usedEnergy, canClearItems, eventStartTime)

}  // namespace dunmere::liveops
