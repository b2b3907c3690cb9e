// DailyTaskPlayerData is the saved state of the daily challenge, kept as JSON under its own storage key: the
// running set, when it ends, the flags of its final reward and one progress entry per task of the set.
#pragma once

#include <vector>

#include "orders/TaskEngine.hpp"
#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::orders {

struct DailyTaskPlayerData {
    bool isFirstSetCompleted = false;  // a day change has moved past set 0; the weekly track runs only then
    bool isReadyToClaim = false;        // every task is done and the final reward waits
    bool isFinalRewardClaimed = false;
    int completedTaskCount = 0;  // shown on the icon
    int claimedTaskCount = 0;    // shown in the popup; decides whether every task is done
    int setIndex = 0;
    bool isFirstTime = true;  // the challenge has not been presented yet
    platform::DateTime endTime;  // game clock, written without a zone
    std::vector<TaskPlayerData> taskDataList;  // entry i belongs to task i of the set
};
DUNMERE_RECORD(DailyTaskPlayerData, isFirstSetCompleted, isReadyToClaim, isFinalRewardClaimed, completedTaskCount,
               claimedTaskCount, setIndex, isFirstTime, endTime, taskDataList)

}  // namespace dunmere::orders
