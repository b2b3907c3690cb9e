// WeeklyTaskDataSO is the weekly reward track's designer data: the milestone sets in the order the weeks use
// them and the weekdays of the track's week, the last listed one being the week's last day.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/BaseReward.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::orders {

// One milestone: the week's cumulative points at which it is reached, and what it pays.
struct WeeklyTask {
    int target = 0;
    economy::RewardPtr baseReward;
};

// One set of milestones, in order of rising target.
struct WeeklyTaskDatas {
    std::vector<WeeklyTask> weeklyTasks;
};

class WeeklyTaskDataSO {
public:
    inline static const std::string CONTENT_FILE = "orders/weekly_track.json";

    std::vector<WeeklyTaskDatas> weeklyTaskData;  // set 0 is the first week's
    std::vector<platform::DayOfWeek> dayOfWeeks;

    // Today's weekday on the device's calendar is listed.
    bool IsActive() const;
    bool IsActiveOn(platform::DayOfWeek today) const;
    // The end of the week that holds the device's today: a local midnight, as a UTC instant.
    platform::DateTime GetEndTime() const;
    // The same from a local date and the device's offset from UTC (the table the track's end is built on).
    platform::DateTime GetEndTime(platform::DateTime localToday, platform::TimeSpan utcOffset) const;
    const WeeklyTaskDatas* GetCurrentActiveTask(int index) const;
    const std::vector<WeeklyTaskDatas>& WeeklyTaskData() const { return weeklyTaskData; }

    static WeeklyTaskDataSO LoadContent(const std::string& file = CONTENT_FILE);
    // The one asset of the game, read from content on first use.
    static std::shared_ptr<WeeklyTaskDataSO>& Asset();
    static void ResetAsset();
};

}  // namespace dunmere::orders
