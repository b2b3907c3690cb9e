// Designer data for the daily task and weekly track tests: task sets and milestone sets written as tables,
// put in place of the game's own for one test (the fixture puts the content back).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/RewardKinds.hpp"
#include "frame/InternetManager.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Constants.hpp"
#include "orders/daily/DailyTaskDataSO.hpp"
#include "orders/daily/WeeklyTaskDataSO.hpp"
#include "support/GameHarness.hpp"

namespace dunmere::support {

struct DailyTaskRow {
    orders::TaskId id;
    int target;
    int weeklyPoints = 0;
    economy::RewardPtr reward = nullptr;
};

inline economy::RewardPtr Coins(int n) {
    return std::make_shared<economy::CurrencyRewardData>(frame::CurrencyConstants::COIN_ID, n);
}
inline economy::RewardPtr Gems(int n) {
    return std::make_shared<economy::CurrencyRewardData>(frame::CurrencyConstants::GEMS_ID, n);
}

// One set per list of rows, each of `hours`; unlocked from the first level.
inline orders::DailyTaskDataSO DailySets(const std::vector<std::vector<DailyTaskRow>>& sets, int hours = 24) {
    orders::DailyTaskDataSO asset;
    asset.isEnable = true;
    asset.unlockAt = 1;
    for (const auto& rows : sets) {
        orders::DailyTaskDatas set;
        set.totalTimeToCompleteTaskInHour = hours;
        for (const DailyTaskRow& row : rows) {
            auto task = std::make_shared<orders::DailyTaskData>();
            task->taskId = row.id;
            task->taskName = "task";
            task->targetValue = row.target;
            task->weeklyPoints = row.weeklyPoints;
            task->reward = row.reward;
            set.taskDatas.push_back(std::move(task));
        }
        asset.dailyTaskDatas.push_back(std::move(set));
    }
    return asset;
}

// Milestone sets by their targets, each milestone paying `coinsEach` coins; every weekday listed, Monday first.
inline orders::WeeklyTaskDataSO WeeklySets(const std::vector<std::vector<int>>& targets, int coinsEach = 100) {
    orders::WeeklyTaskDataSO asset;
    for (const auto& set : targets) {
        orders::WeeklyTaskDatas milestones;
        for (int target : set) milestones.weeklyTasks.push_back({target, Coins(coinsEach)});
        asset.weeklyTaskData.push_back(std::move(milestones));
    }
    using D = platform::DayOfWeek;
    asset.dayOfWeeks = {D::Monday, D::Tuesday, D::Wednesday, D::Thursday, D::Friday, D::Saturday, D::Sunday};
    return asset;
}

// The device's time moves on by `span` (while the game runs, or before it starts), and the time check of
// the next launch answers with the moved clock.
inline void PassTime(GameHarness& game, platform::TimeSpan span) {
    game.clock().Advance(span);
    game.http().Respond(frame::InternetManager::defaultNetCheckURL, 200, {{"Date", game.clock().UtcNow().ToHttpDate()}});
}
// A launch at `utc` (before the harness boots): the device's clock and the time check agree on it.
inline void LaunchAt(GameHarness& game, platform::DateTime utc) {
    game.clock().SetUtcNow(utc);
    PassTime(game, platform::TimeSpan());
}
// Time passes until the game clock reads `instant` (a UTC instant).
inline void PassTimeUntil(GameHarness& game, platform::DateTime instant) {
    PassTime(game, instant - frame::TimeManager::GetCurrentUtcTime());
}

class DailyTaskFixture : public ::testing::Test {
protected:
    void TearDown() override {
        orders::DailyTaskDataSO::ResetAsset();
        orders::WeeklyTaskDataSO::ResetAsset();
    }
    static void UseDaily(orders::DailyTaskDataSO asset) {
        orders::DailyTaskDataSO::Asset() = std::make_shared<orders::DailyTaskDataSO>(std::move(asset));
    }
    static void UseWeekly(orders::WeeklyTaskDataSO asset) {
        orders::WeeklyTaskDataSO::Asset() = std::make_shared<orders::WeeklyTaskDataSO>(std::move(asset));
    }
};

}  // namespace dunmere::support
