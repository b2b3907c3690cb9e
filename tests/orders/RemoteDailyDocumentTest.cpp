#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DailyWorld.hpp"
#include "economy/RewardKinds.hpp"
#include "services/remote/RemoteConfigs.hpp"
#include "support/ErrorLines.hpp"

using namespace dunmere;
using namespace dunmere::orders;

namespace {
class RemoteDailyDocument : public support::DailyTaskFixture {};
}  // namespace

// The remote daily document replaces the switch, the unlock level and the sets only when it holds a set; a
// text that does not read, is null, has the wrong shape or lists no set leaves the designers' sets. What
// it replaces is brought into range: targets and hours of at least 1, and a set beyond the backgrounds
// shows the last one.
TEST_F(RemoteDailyDocument, OnlyADocumentWithASetReplacesTheSets) {
    struct Row {
        const char* name;
        std::string text;
        bool replaces;
    };
    const std::string twoSets =
        R"({"isEnable":false,"unlockAt":6,"dailyTaskDatas":[)"
        R"({"isAnnouncement":true,"totalTimeToCompleteTaskInHour":0,"taskDatas":[)"
        R"({"taskId":12,"targetValue":0,"taskName":"Serve","weeklyPoints":-3,"reward":{"rewardType":1,"rewardId":4,"tier":0,"quantity":70}}],)"
        R"("poolReward":{"rewardType":1,"rewardId":5,"tier":0,"quantity":9}},)"
        R"({"totalTimeToCompleteTaskInHour":12,"taskDatas":[{"taskId":8,"targetValue":4},{"taskId":6,"targetValue":30}]}]})";
    const std::vector<Row> rows = {
        {"empty text", "", false},
        {"null", "null", false},
        {"not JSON", "{\"dailyTaskDatas\":[", false},
        {"a list", "[]", false},
        {"no member", "{}", false},
        {"an empty set list", R"({"isEnable":false,"unlockAt":9,"dailyTaskDatas":[]})", false},
        {"two sets", twoSets, true},
    };
    for (const Row& row : rows) {
        auto designers = support::DailySets({{{TaskId::MergeItem, 10}}, {{TaskId::ServeOrder, 2}}, {{TaskId::WatchAd, 1}}});
        designers.dailyTaskBGSprites = {"meadow", "harbour"};
        UseDaily(designers);
        services::remote::DailyTaskConfig config;
        config.Init(row.text);
        const DailyTaskDataSO& asset = *DailyTaskDataSO::Asset();
        if (!row.replaces) {
            EXPECT_TRUE(asset.isEnable) << row.name;
            EXPECT_EQ(asset.unlockAt, 1) << row.name;
            EXPECT_EQ(asset.SetCount(), 3) << row.name;
            continue;
        }
        EXPECT_FALSE(asset.isEnable) << row.name;
        EXPECT_EQ(asset.unlockAt, 6) << row.name;
        ASSERT_EQ(asset.SetCount(), 2) << row.name;
        EXPECT_TRUE(asset.GetSet(0)->isAnnouncement);
        EXPECT_EQ(asset.GetSet(0)->totalTimeToCompleteTaskInHour, 1);
        const DailyTaskData* serve = asset.GetTaskData(0, 0);
        ASSERT_NE(serve, nullptr);
        EXPECT_EQ(serve->taskId, TaskId::ServeOrder);
        EXPECT_EQ(serve->targetValue, 1) << "a task of target 0 could never be counted";
        EXPECT_EQ(serve->weeklyPoints, 0);
        auto coins = std::dynamic_pointer_cast<const economy::CurrencyRewardData>(serve->reward);
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(coins->quantity, 70);
        EXPECT_NE(std::dynamic_pointer_cast<const economy::CurrencyRewardData>(asset.GetPoolFinalReward(0)), nullptr);
        EXPECT_EQ(asset.GetCurrentPoolTaskCount(1), 2);
        EXPECT_EQ(asset.GetSet(1)->totalTimeToCompleteTaskInHour, 12);
        EXPECT_EQ(asset.GetDailyTaskBGSprite(1), "harbour") << "the backgrounds stay";
        EXPECT_EQ(asset.GetDailyTaskBGSprite(5), "harbour") << "a set beyond the backgrounds takes the last";
        EXPECT_EQ(asset.GetTaskData(2, 0), nullptr);
    }
}

// The designers' files read whole: three daily sets of three to five tasks with a final reward each and a
// background per set, and two milestone sets of rising targets over the whole week.
TEST_F(RemoteDailyDocument, TheDesignersSetsReadWhole) {
    support::ErrorLines lines;
    const DailyTaskDataSO daily = DailyTaskDataSO::LoadContent();
    const WeeklyTaskDataSO weekly = WeeklyTaskDataSO::LoadContent();
    EXPECT_EQ(lines.Text(), "");
    EXPECT_TRUE(daily.isEnable);
    ASSERT_EQ(daily.SetCount(), 3);
    EXPECT_EQ(daily.dailyTaskBGSprites.size(), 3u);
    for (int s = 0; s < daily.SetCount(); ++s) {
        EXPECT_GE(daily.GetCurrentPoolTaskCount(s), 3) << s;
        EXPECT_LE(daily.GetCurrentPoolTaskCount(s), 5) << s;
        EXPECT_NE(daily.GetPoolFinalReward(s), nullptr) << s;
        for (int t = 0; t < daily.GetCurrentPoolTaskCount(s); ++t) {
            EXPECT_NE(daily.GetTaskData(s, t)->reward, nullptr) << s << "/" << t;
            EXPECT_GT(daily.GetTaskData(s, t)->weeklyPoints, 0) << s << "/" << t;
        }
    }
    ASSERT_EQ(weekly.weeklyTaskData.size(), 2u);
    EXPECT_EQ(weekly.dayOfWeeks.size(), 7u);
    for (const WeeklyTaskDatas& set : weekly.weeklyTaskData) {
        int previous = 0;
        for (const WeeklyTask& milestone : set.weeklyTasks) {
            EXPECT_GT(milestone.target, previous);
            EXPECT_NE(milestone.baseReward, nullptr);
            previous = milestone.target;
        }
    }
}
