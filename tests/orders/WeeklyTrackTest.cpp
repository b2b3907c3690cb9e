#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DailyWorld.hpp"
#include "frame/DataManager.hpp"
#include "frame/TimeManager.hpp"
#include "orders/daily/DailyTaskManager.hpp"
#include "orders/daily/WeeklyRewardManager.hpp"
#include "support/ErrorLines.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using namespace dunmere::orders;
using platform::DateTime;
using platform::DayOfWeek;
using platform::DateTimeKind;
using platform::TimeSpan;

namespace {

void Publish(TaskId id, int value) { TaskEngine::Instance()->InvokeAction(id, BaseTaskTriggerData(id, value)); }

const WeeklyTaskPlayerData& Week() { return WeeklyRewardManager::Instance()->WeeklyTaskPlayerData(); }

// Boots to the board and lets the first daily set run out, so the track starts with set 1 of the days.
void BootPastTheFirstSet(support::GameHarness& game) {
    ASSERT_TRUE(game.BootToBoard());
    ASSERT_FALSE(WeeklyRewardManager::Instance()->IsActive()) << "not before the first set is behind the player";
    game.clock().Advance(DailyTaskManager::EndTime() - frame::TimeManager::Now() + TimeSpan::FromSeconds(1));
    game.Step(70);
    ASSERT_EQ(DailyTaskManager::Instance()->PlayerData().setIndex, 1);
    ASSERT_TRUE(WeeklyRewardManager::Instance()->IsActive());
    ASSERT_TRUE(WeeklyRewardManager::Instance()->IsLoaded());
}

class WeeklyTrack : public support::DailyTaskFixture {};

}  // namespace

// Points that pass two targets at once pay both milestones, each its own reward, with one toast towards the
// first of them; points short of the next target pay nothing; past the last milestone they still count.
TEST_F(WeeklyTrack, PointsPastTwoTargetsPayBothMilestones) {
    UseDaily(support::DailySets({{{TaskId::MergeItem, 100}},
                                 {{TaskId::MergeItem, 1, 30}, {TaskId::ServeOrder, 1, 12}, {TaskId::BubbleBrust, 1, 20}}}));
    auto weekly = support::WeeklySets({{10, 25, 50}});
    weekly.weeklyTaskData[0].weeklyTasks[1].baseReward = support::Gems(7);
    UseWeekly(weekly);
    support::GameHarness game;
    BootPastTheFirstSet(game);
    auto* track = WeeklyRewardManager::Instance();
    std::vector<std::pair<int, int>> toasts;  // (old progress, milestone target)
    track->SetProgressToast(track, [&](int old, const WeeklyTask& milestone) { toasts.emplace_back(old, milestone.target); });

    const int coins = frame::DataManager::Coin()->Value();
    const int gems = frame::DataManager::Gems()->Value();
    Publish(TaskId::MergeItem, 1);
    EXPECT_EQ(Week().progress, 30);
    EXPECT_EQ(Week().levelIndex, 2);
    EXPECT_EQ(frame::DataManager::Coin()->Value() - coins, 100);
    EXPECT_EQ(frame::DataManager::Gems()->Value() - gems, 7);
    EXPECT_EQ(toasts, (std::vector<std::pair<int, int>>{{0, 10}}));

    Publish(TaskId::ServeOrder, 1);
    EXPECT_EQ(Week().progress, 42);
    EXPECT_EQ(Week().levelIndex, 2);
    EXPECT_EQ(frame::DataManager::Coin()->Value() - coins, 100);

    Publish(TaskId::BubbleBrust, 1);
    EXPECT_EQ(Week().levelIndex, 3);
    EXPECT_TRUE(track->IsAllRewardCalimed());
    EXPECT_EQ(frame::DataManager::Coin()->Value() - coins, 200);
    EXPECT_EQ(toasts.size(), 3u);
    track->AddProgress(5);
    EXPECT_EQ(Week().progress, 67);
    EXPECT_EQ(toasts.size(), 3u) << "no toast past the last milestone";

    game.Step(1);
    auto stored = platform::FromJsonText<WeeklyTaskPlayerData>(game.store().GetString("WeeklyRewardPlayerData"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->progress, 67);
    EXPECT_EQ(stored->levelIndex, 3);
    track->ClearProgressToast(track);
}

// The week ends at the local midnight after its last listed day; the device's offset turns it into an
// instant, which the tick compares with the game clock as instants. A week that ends starts over with the
// next milestone set: 0, then 1, 1, ...
TEST_F(WeeklyTrack, TheWeekEndsAtItsLocalMidnightAndStartsOverWithTheNextSet) {
    UseDaily(support::DailySets({{{TaskId::MergeItem, 100}}, {{TaskId::MergeItem, 1, 12}}}, 24 * 30));
    UseWeekly(support::WeeklySets({{10, 25}, {15, 35}}));
    support::GameHarness game;
    game.clock().SetZone(TimeSpan::FromHours(2));
    BootPastTheFirstSet(game);
    // Boot on Monday 2024-01-01 12:00 UTC; the first set of 30 days ran out on Wednesday 31 January.
    const DateTime firstEnd(2024, 2, 4, 22, 0, 0, DateTimeKind::Utc);  // Monday 5 February, 00:00 at UTC+2
    EXPECT_EQ(WeeklyRewardManager::Instance()->EndTime(), firstEnd);
    EXPECT_EQ(Week().setIndex, 0);
    Publish(TaskId::MergeItem, 1);
    EXPECT_EQ(Week().progress, 12);
    EXPECT_EQ(Week().levelIndex, 1);

    support::PassTimeUntil(game, firstEnd - TimeSpan::FromSeconds(3));
    game.Step(60);
    EXPECT_EQ(Week().progress, 12) << "two seconds before the end";
    support::PassTimeUntil(game, firstEnd + TimeSpan::FromSeconds(1));
    game.Step(70);
    EXPECT_EQ(Week().progress, 0);
    EXPECT_EQ(Week().levelIndex, 0);
    EXPECT_EQ(Week().setIndex, 1);
    EXPECT_EQ(WeeklyRewardManager::Instance()->EndTime(), firstEnd + TimeSpan::FromDays(7));
    ASSERT_NE(WeeklyRewardManager::Instance()->WeeklyTaskDatas(), nullptr);
    EXPECT_EQ(WeeklyRewardManager::Instance()->WeeklyTaskDatas()->weeklyTasks[0].target, 15);

    support::PassTimeUntil(game, firstEnd + TimeSpan::FromDays(7) + TimeSpan::FromSeconds(1));
    game.Step(70);
    EXPECT_EQ(Week().setIndex, 1) << "set 0 is the first week's only";
}

// The end of the week by today's weekday: the first place of today in the listed days, or 1 when today is
// not listed, leaves (listed days minus that place) days to the end.
TEST_F(WeeklyTrack, TheWeekdayTableOfTheTracksEnd) {
    using D = DayOfWeek;
    const std::vector<D> allWeek = {D::Monday, D::Tuesday, D::Wednesday, D::Thursday, D::Friday, D::Saturday, D::Sunday};
    const std::vector<D> workdays = {D::Monday, D::Tuesday, D::Wednesday, D::Thursday, D::Friday};
    struct Row {
        const char* name;
        std::vector<D> days;
        DateTime today;  // local
        int daysToEnd;
        bool active;
    };
    const std::vector<Row> rows = {
        {"whole week, Monday", allWeek, DateTime(2024, 1, 1, 9, 30, 0), 7, true},
        {"whole week, Wednesday", allWeek, DateTime(2024, 1, 3, 23, 59, 0), 5, true},
        {"whole week, Sunday: the next midnight", allWeek, DateTime(2024, 1, 7, 0, 0, 0), 1, true},
        {"workdays, Friday", workdays, DateTime(2024, 1, 5, 12, 0, 0), 1, true},
        {"workdays, Saturday is not listed", workdays, DateTime(2024, 1, 6, 12, 0, 0), 4, false},
        {"workdays, Sunday is not listed", workdays, DateTime(2024, 1, 7, 12, 0, 0), 4, false},
        {"no days", {}, DateTime(2024, 1, 3, 12, 0, 0), -1, false},
    };
    for (const Row& row : rows) {
        WeeklyTaskDataSO asset = support::WeeklySets({{10}});
        asset.dayOfWeeks = row.days;
        EXPECT_EQ(asset.IsActiveOn(row.today.DayOfWeek()), row.active) << row.name;
        for (const TimeSpan offset : {TimeSpan(), TimeSpan::FromHours(-5), TimeSpan::FromMinutes(330)}) {
            const DateTime end = asset.GetEndTime(row.today, offset);
            EXPECT_EQ(end, row.today.Date().AddDays(row.daysToEnd) - offset) << row.name << " at " << offset;
            EXPECT_EQ(end.Kind(), DateTimeKind::Utc) << row.name;
        }
    }
}

// A stored week that names a milestone set the asset no longer has goes on with set 0, logged; its
// reached milestones stay within that set.
TEST_F(WeeklyTrack, AStoredSetIndexBeyondTheAssetIsReset) {
    UseDaily(support::DailySets({{{TaskId::MergeItem, 100}}, {{TaskId::MergeItem, 100, 12}}}));
    UseWeekly(support::WeeklySets({{10, 25, 50}}));
    support::GameHarness game;
    DailyTaskPlayerData daily;
    daily.isFirstSetCompleted = true;
    daily.isFirstTime = false;
    daily.setIndex = 1;
    daily.endTime = DateTime(2024, 1, 1, 20, 0, 0);
    daily.taskDataList = {{TaskId::MergeItem, 0, 100, TaskState::Running}};
    game.store().SetString("DailyTaskPlayerData", platform::ToJsonText(daily));
    game.store().SetString("WeeklyRewardPlayerData",
                           R"({"setIndex":4,"levelIndex":9,"progress":30,"endTime":"2024-01-06T00:00:00Z"})");
    support::ErrorLines lines;
    ASSERT_TRUE(game.BootToBoard());
    ASSERT_TRUE(WeeklyRewardManager::Instance()->IsLoaded());
    EXPECT_EQ(Week().setIndex, 0);
    EXPECT_EQ(Week().levelIndex, 3);
    EXPECT_EQ(Week().progress, 30);
    EXPECT_TRUE(lines.Has("weekly track")) << lines.Text();
}
