// DailyTaskData is one task of a daily set: the shared task definition with the weekly points the task adds
// to the weekly reward track when it completes. DailyTaskDatas is one set of such tasks with its duration
// and the final reward the player claims once every task is done.
#pragma once

#include <memory>
#include <vector>

#include "economy/BaseReward.hpp"
#include "orders/TaskEngine.hpp"

namespace dunmere::orders {

struct DailyTaskData : GameTaskData {
    int weeklyPoints = 0;
    // Grants the reward, then records the publisher-scheme collect event.
    void GiveReward() const override;
};

struct DailyTaskDatas {
    bool isAnnouncement = false;  // the set may open with the announcement popup instead of the task popup
    int totalTimeToCompleteTaskInHour = 24;
    std::vector<std::shared_ptr<const DailyTaskData>> taskDatas;  // display order
    economy::RewardPtr finalReward;
};

}  // namespace dunmere::orders
