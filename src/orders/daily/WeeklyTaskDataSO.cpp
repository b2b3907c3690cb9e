/*
 * Reads the weekly track's content and answers which weekdays belong to it, when its week ends and
 * which milestones a set holds. LoadContent parses plain stored structs first and then converts
 * them, turning each saved reward into a payable one. The order of dayOfWeeks matters, since
 * GetEndTime counts the days left from a weekday's position in that list.
 */
#include "orders/daily/WeeklyTaskDataSO.hpp"

#include <algorithm>
#include <cmath>

#include "data/ContentReader.hpp"
#include "economy/RewardResources.hpp"
#include "platform/Platform.hpp"

namespace dunmere::orders {

namespace {

// The JSON form of a milestone; LoadContent turns its reward into the shared object that
// WeeklyTask holds.
struct StoredMilestone {
    int target = 0;
    economy::PrefsRewardData baseReward;
};
DUNMERE_RECORD(StoredMilestone, target, baseReward)

struct StoredSet {
    std::vector<StoredMilestone> weeklyTasks;
};
DUNMERE_RECORD(StoredSet, weeklyTasks)

// The device's calendar: today's local midnight and the offset from UTC, to the minute.
platform::TimeSpan DeviceOffset() {
    const platform::Clock& clock = platform::Platform::Clock();
    // The two clocks are read one after the other, so their difference is slightly off a whole
    // minute; rounding turns 119.9999 back into 120.
    const double minutes = std::round((clock.LocalNow() - clock.UtcNow()).TotalMinutes());
    return platform::TimeSpan::FromMinutes(minutes);
}

}  // namespace

bool WeeklyTaskDataSO::IsActiveOn(platform::DayOfWeek today) const {
    return std::find(dayOfWeeks.begin(), dayOfWeeks.end(), today) != dayOfWeeks.end();
}

bool WeeklyTaskDataSO::IsActive() const { return IsActiveOn(platform::Platform::Clock().LocalNow().DayOfWeek()); }

platform::DateTime WeeklyTaskDataSO::GetEndTime(platform::DateTime localToday, platform::TimeSpan utcOffset) const {
    const platform::DateTime midnight = localToday.Date();
    const auto found = std::find(dayOfWeeks.begin(), dayOfWeeks.end(), midnight.DayOfWeek());
    // A weekday that is not listed is counted as position 1.
    const int position = found == dayOfWeeks.end() ? 1 : int(found - dayOfWeeks.begin());
    // For a list from Monday to Sunday, Wednesday has position 2, so 7 - 2 = 5 days lead to the
    // midnight that starts Monday. At an offset of two hours that is Sunday 22:00 UTC.
    const platform::DateTime localEnd = midnight.AddDays(int(dayOfWeeks.size()) - position);
    return platform::DateTime::SpecifyKind(localEnd - utcOffset, platform::DateTimeKind::Utc);
}

platform::DateTime WeeklyTaskDataSO::GetEndTime() const {
    return GetEndTime(platform::Platform::Clock().LocalNow(), DeviceOffset());
}

const WeeklyTaskDatas* WeeklyTaskDataSO::GetCurrentActiveTask(int index) const {
    // An index outside the list gives null, which callers must check. A valid result points into
    // this asset and lasts no longer than its list stays unchanged.
    if (index < 0 || index >= int(weeklyTaskData.size())) return nullptr;
    return &weeklyTaskData[size_t(index)];
}

WeeklyTaskDataSO WeeklyTaskDataSO::LoadContent(const std::string& file) {
    WeeklyTaskDataSO asset;
    const auto content = data::ContentReader::Open(file, "the weekly track stays off");
    const data::ContentValue root = content.Root();
    std::vector<StoredSet> sets;
    root.ReadMember("weeklyTaskData", sets);
    std::vector<int> days;
    root.ReadMember("dayOfWeeks", days);
    for (const int day : days) {
        if (day >= 0 && day <= 6)
            asset.dayOfWeeks.push_back(static_cast<platform::DayOfWeek>(day));
        else
            root["dayOfWeeks"].Error("a weekday runs from 0 (Sunday) to 6 (Saturday); " + std::to_string(day) + " is left out");
    }
    for (const StoredSet& stored : sets) {
        WeeklyTaskDatas set;
        // The milestones keep their stored order. AddProgress stops at the first target it has not
        // reached, so the content must list them by rising target.
        for (const StoredMilestone& milestone : stored.weeklyTasks)
            set.weeklyTasks.push_back({milestone.target, economy::RewardResources::ConvertPrefsRewardToBaseReward(milestone.baseReward)});
        asset.weeklyTaskData.push_back(std::move(set));
    }
    // Missing content already leaves both lists empty, so the error is kept for a file that exists
    // but names no set.
    if (asset.weeklyTaskData.empty() && root.Exists()) {
        root["weeklyTaskData"].Error("lists no milestone set; the weekly track stays off");
        // Without weekdays IsActiveOn is false for all days, which is what turns the track off.
        asset.dayOfWeeks.clear();
    }
    return asset;
}

std::shared_ptr<WeeklyTaskDataSO>& WeeklyTaskDataSO::Asset() {
    static std::shared_ptr<WeeklyTaskDataSO> asset;
    if (!asset) asset = std::make_shared<WeeklyTaskDataSO>(LoadContent());
    return asset;
}

// Code that still holds the previous shared pointer keeps the old data.
void WeeklyTaskDataSO::ResetAsset() { Asset() = std::make_shared<WeeklyTaskDataSO>(LoadContent()); }

}  // namespace dunmere::orders
