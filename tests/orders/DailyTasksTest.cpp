/*
 * Drives the daily tasks through a booted game rather than calling their logic in isolation. Each
 * test installs a table of task sets as the asset, boots a harness, then publishes task events
 * through the engine and checks what the manager's record, the wallet and the store hold
 * afterwards. The order matters: the asset, a prepared save and the launch time are put in place
 * before the boot, since the boot is what loads them. Engine and manager are reached through their
 * singletons, so the helpers below are called only while a booted harness is alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DailyWorld.hpp"
#include "frame/DataManager.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/TimeManager.hpp"
#include "orders/daily/DailyTaskManager.hpp"
#include "orders/daily/TaskCompleteFeedback.hpp"
#include "support/ErrorLines.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using namespace dunmere::orders;
using platform::TimeSpan;
using support::Coins;
using support::DailyTaskRow;

namespace {

// Store key of the saved record; the last test also writes to it before the boot to plant a save.
constexpr const char* RECORD = "DailyTaskPlayerData";

// The id is passed twice: once as the action to invoke and once inside the data its listeners
// receive.
void Publish(TaskId id, int value) { TaskEngine::Instance()->InvokeAction(id, BaseTaskTriggerData(id, value)); }

// Asks the manager again on every call, so a check made after a set change or a relaunch reads the
// current record.
const DailyTaskPlayerData& Record() { return DailyTaskManager::Instance()->PlayerData(); }

// The record as the store holds it once the frame has ended.
DailyTaskPlayerData Stored(support::GameHarness& game) {
    game.Step(1);
    auto stored = platform::FromJsonText<DailyTaskPlayerData>(game.store().GetString(RECORD));
    // A fatal assertion can't be used in a function that returns a value, so unreadable text marks
    // the test failed here and the caller goes on with a default record.
    EXPECT_TRUE(stored) << game.store().GetString(RECORD);
    return stored.value_or(DailyTaskPlayerData{});
}

class DailyTasks : public support::DailyTaskFixture {};

}  // namespace

// Every listened id moves the tasks of its id, once per publish, between 0 and the target; a task completes
// once, paying its reward at once. The coin task's reward is coins, which publish CoinEarn again from inside
// the first delivery: it finds the task claimed and pays nothing more.
TEST_F(DailyTasks, ProgressByTaskIdOverTheRealEngine) {
    // Positions matter, as the rows below compare whole lists in this order: index 4 is the
    // coin-spend task, index 8 the coin-earn task with its own reward, and index 9 the one that
    // keeps the set open.
    UseDaily(support::DailySets({{
        {TaskId::MergeItem, 3},     {TaskId::MergeItem, 1},   {TaskId::ServeOrder, 2},   {TaskId::EnergySpend, 10},
        {TaskId::CoinSpend, 20},    {TaskId::GemSpend, 5},    {TaskId::WatchAd, 1},      {TaskId::BubbleBrust, 1},
        {TaskId::CoinEarn, 50, 0, Coins(100)},                {TaskId::ClaimFreeShop, 1},
    }}));
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    ASSERT_NE(DailyTaskManager::Instance(), nullptr);
    ASSERT_TRUE(DailyTaskManager::Instance()->IsActive());
    ASSERT_TRUE(DailyTaskManager::Instance()->IsLoaded());
    std::vector<std::string> cards;
    // The callback holds a reference to the local list, so it has to be unset before the test
    // returns. Keep fatal assertions out of the part between, because their early return would
    // skip the reset.
    SetTaskCompleteFeedback([&](const GameTaskData& task) { cards.push_back(std::to_string(int(task.taskId))); });

    struct Row {
        const char* name;
        TaskId published;
        int value;
        std::vector<int> progress;  // every entry's progress after the publish, in set order
        std::vector<TaskState> states;
        int coinsPaid;
    };
    using S = TaskState;
    const S R = S::Running, C = S::Claimed;
    // The rows are cumulative: each starts from the state the one before left, so a row can't be
    // moved or dropped without rewriting those after it. For example, 30 energy on a target of 10
    // gives 10 and completes, and that 10 then stays in every later row.
    const std::vector<Row> rows = {
        {"a merge moves both merge tasks; the one of 1 completes", TaskId::MergeItem, 1,
         {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {R, C, R, R, R, R, R, R, R, R}, 0},
        {"a second merge: the claimed one stays at its target", TaskId::MergeItem, 1,
         {2, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {R, C, R, R, R, R, R, R, R, R}, 0},
        {"a serve of value 1", TaskId::ServeOrder, 1, {2, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {R, C, R, R, R, R, R, R, R, R}, 0},
        {"30 energy at once is capped at 10", TaskId::EnergySpend, 30,
         {2, 1, 1, 10, 0, 0, 0, 0, 0, 0}, {R, C, R, C, R, R, R, R, R, R}, 0},
        {"a negative amount stops at 0", TaskId::CoinSpend, -5, {2, 1, 1, 10, 0, 0, 0, 0, 0, 0}, {R, C, R, C, R, R, R, R, R, R}, 0},
        {"gems spent", TaskId::GemSpend, 5, {2, 1, 1, 10, 0, 5, 0, 0, 0, 0}, {R, C, R, C, R, C, R, R, R, R}, 0},
        {"an advertisement", TaskId::WatchAd, 1, {2, 1, 1, 10, 0, 5, 1, 0, 0, 0}, {R, C, R, C, R, C, C, R, R, R}, 0},
        {"a bubble", TaskId::BubbleBrust, 1, {2, 1, 1, 10, 0, 5, 1, 1, 0, 0}, {R, C, R, C, R, C, C, C, R, R}, 0},
        {"gems earned are not listened to", TaskId::GemEarn, 9, {2, 1, 1, 10, 0, 5, 1, 1, 0, 0}, {R, C, R, C, R, C, C, C, R, R}, 0},
        {"coins earned: the coin reward republishes and pays once", TaskId::CoinEarn, 50,
         {2, 1, 1, 10, 0, 5, 1, 1, 50, 0}, {R, C, R, C, R, C, C, C, C, R}, 100},
        {"coins earned again: nothing more is paid", TaskId::CoinEarn, 50,
         {2, 1, 1, 10, 0, 5, 1, 1, 50, 0}, {R, C, R, C, R, C, C, C, C, R}, 0},
    };
    for (const Row& row : rows) {
        // Coins, completions and cards are noted before the publish, so that each row is judged on
        // its own change only.
        const int coins = frame::DataManager::Coin()->Value();
        const int completedBefore = Record().completedTaskCount;
        const size_t cardsBefore = cards.size();
        Publish(row.published, row.value);
        std::vector<int> progress;
        std::vector<TaskState> states;
        int claimed = 0;
        for (const TaskPlayerData& entry : Record().taskDataList) {
            progress.push_back(entry.taskProgress);
            states.push_back(entry.taskState);
            claimed += entry.IsClaimed();
        }
        EXPECT_EQ(progress, row.progress) << row.name;
        EXPECT_EQ(states, row.states) << row.name;
        EXPECT_EQ(frame::DataManager::Coin()->Value() - coins, row.coinsPaid) << row.name;
        // Completed and claimed counts both equal the number of claimed entries, because a task is
        // paid in the same publish that completes it.
        EXPECT_EQ(Record().completedTaskCount, claimed) << row.name;
        EXPECT_EQ(Record().claimedTaskCount, claimed) << row.name;
        // In the first coin-earn row the claimed entries go from 5 to 6, so exactly one card is
        // due even though the reward publishes the same id again.
        EXPECT_EQ(cards.size() - cardsBefore, size_t(claimed - completedBefore)) << row.name << ": one card per completion";
    }
    // The currency bridge reaches the tasks too: coins taken from the wallet are spent coins.
    frame::DataManager::Coin()->Remove(20);
    // The earlier spend of -5 left this task at 0, so 20 coins just reach its target of 20. Had
    // the progress gone down to -5, it would stand at 15 and still be running.
    EXPECT_TRUE(Record().taskDataList[4].IsClaimed());
    EXPECT_FALSE(Record().isReadyToClaim) << "the free-shop task is never published, so the set stays open";

    // A UTC suffix would show as a Z right before the closing quote of the time.
    EXPECT_EQ(game.store().GetString(RECORD).find("Z\""), std::string::npos) << "the end is saved without a zone";
    const DailyTaskPlayerData stored = Stored(game);
    // Seven of ten: the merge task of 3 stands at 2, the serve task of 2 at 1, and the free-shop
    // task at 0.
    EXPECT_EQ(stored.claimedTaskCount, 7);
    EXPECT_TRUE(stored.taskDataList[8].IsClaimed());
    SetTaskCompleteFeedback(nullptr);
}

// The final reward waits once every task is done, is paid once by the claim, and is lost at the day change.
TEST_F(DailyTasks, TheFinalRewardIsClaimedOnceAndOnlyWhenEveryTaskIsDone) {
    // Neither task has a reward of its own, so the coin difference at the end can come only from
    // the final reward.
    auto asset = support::DailySets({{{TaskId::MergeItem, 1}, {TaskId::ServeOrder, 1}}});
    // Set before UseDaily, which takes the asset by value; a later change to this local would not
    // reach the game.
    asset.dailyTaskDatas[0].finalReward = Coins(500);
    UseDaily(asset);
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    auto* daily = DailyTaskManager::Instance();
    const int coins = frame::DataManager::Coin()->Value();
    // A claim with nothing done yet. It has no check of its own: the total of 500 below covers it,
    // along with the repeated claim.
    daily->GiveFinalReward();
    Publish(TaskId::MergeItem, 1);
    EXPECT_FALSE(Record().isReadyToClaim);
    Publish(TaskId::ServeOrder, 1);
    EXPECT_TRUE(Record().isReadyToClaim);
    EXPECT_TRUE(daily->IsAllTaskCompleted());
    daily->GiveFinalReward();
    daily->GiveFinalReward();
    EXPECT_EQ(frame::DataManager::Coin()->Value() - coins, 500);
    EXPECT_TRUE(Stored(game).isFinalRewardClaimed);
    EXPECT_FALSE(Stored(game).isReadyToClaim);
}

// Sets rotate on their timer: set 0 once, then sets 1 to n-1 in turn. Time away gives one advance with a
// full new duration counted from the return, and a restart within the set keeps it.
TEST_F(DailyTasks, SetsRotateOverTheClockAcrossTimeAwayAndARestart) {
    struct Row {
        int sets;
        std::vector<int> onTimer;  // the set after each expiry while the board runs
        int afterAway;             // after three days away
    };
    // With three sets the timer gives 1, 2, 1, 2 and never returns to 0; the time away then moves
    // set 2 on to 1. A single set can only follow itself.
    const std::vector<Row> rows = {{1, {0, 0, 0}, 0}, {2, {1, 1, 1}, 1}, {3, {1, 2, 1, 2}, 1}};
    for (const Row& row : rows) {
        // The target of 5 is never reached, as at most 3 merges are published within one set.
        // Progress therefore falls back to 0 only through a new set.
        std::vector<std::vector<DailyTaskRow>> sets(size_t(row.sets), {{TaskId::MergeItem, 5}});
        UseDaily(support::DailySets(sets));
        // Shared by the three launches below, so each reads what the one before saved. The inner
        // blocks end one harness before the next opens the same directory.
        support::TempDir dir;
        int lastSet = 0;
        platform::DateTime quitAt;
        {
            support::GameHarness game({.dataDir = dir.Path()});
            ASSERT_TRUE(game.BootToBoard());
            EXPECT_EQ(Record().setIndex, 0) << row.sets;
            EXPECT_EQ(DailyTaskManager::EndTime(), Record().endTime);
            EXPECT_LE(DailyTaskManager::EndTime() - frame::TimeManager::Now(), TimeSpan::FromHours(24));
            // The minute of slack allows for the game time that passes between handing out the set
            // and this check.
            EXPECT_GT(DailyTaskManager::EndTime() - frame::TimeManager::Now(), TimeSpan::FromHours(24) - TimeSpan::FromMinutes(1));
            std::vector<int> seen;
            for (size_t i = 0; i < row.onTimer.size(); ++i) {
                Publish(TaskId::MergeItem, 2);
                // Two seconds before the end nothing changes; past it the next tick hands out the next set.
                game.clock().Advance(DailyTaskManager::EndTime() - frame::TimeManager::Now() - TimeSpan::FromSeconds(2));
                // These frames have to fit into the two seconds left, or the set would already
                // change here.
                game.Step(30);
                EXPECT_EQ(Record().taskDataList[0].taskProgress, 2) << row.sets << " before the end";
                // Three seconds from two before the end puts the clock at least one second past
                // it.
                game.clock().Advance(TimeSpan::FromSeconds(3));
                game.Step(70);
                seen.push_back(Record().setIndex);
                EXPECT_EQ(Record().taskDataList[0].taskProgress, 0) << row.sets << " a new set starts from nothing";
            }
            EXPECT_EQ(seen, row.onTimer) << row.sets << " sets";
            // With a single set the flag stays false, however often that set is handed out again.
            EXPECT_EQ(Record().isFirstSetCompleted, row.sets > 1);
            lastSet = Record().setIndex;
            Publish(TaskId::MergeItem, 3);
            // Ends the frame so that the 3 merges reach the store before this harness is closed.
            game.Step(1);
            quitAt = frame::TimeManager::GetCurrentUtcTime();
        }
        {
            support::GameHarness game({.dataDir = dir.Path()});
            support::LaunchAt(game, quitAt + TimeSpan::FromHours(2));
            ASSERT_TRUE(game.BootToBoard());
            EXPECT_EQ(Record().setIndex, lastSet) << row.sets << " a restart within the set keeps it";
            EXPECT_EQ(Record().taskDataList[0].taskProgress, 3) << row.sets << " and its progress";
        }
        {
            support::GameHarness game({.dataDir = dir.Path()});
            // 74 hours after quitting, while the running set ended about 24 hours after it. A new
            // set counted from that old end would be over at about 48 hours, so the check on the
            // remaining time below fails unless it is counted from the return.
            support::LaunchAt(game, quitAt + TimeSpan::FromHours(24 * 3 + 2));
            ASSERT_TRUE(game.BootToBoard());
            EXPECT_EQ(Record().setIndex, row.afterAway)
                << row.sets << " one advance for the whole time away";
            EXPECT_GT(DailyTaskManager::EndTime() - frame::TimeManager::Now(), TimeSpan::FromHours(24) - TimeSpan::FromMinutes(1))
                << row.sets << " the new set runs its full hours from the return";
            EXPECT_EQ(Record().taskDataList[0].taskProgress, 0);
        }
        // TearDown does the same, but only after the last row, or when a fatal assertion leaves
        // the loop early.
        orders::DailyTaskDataSO::ResetAsset();
    }
}

// A stored record that does not fit the sets or does not read starts a fresh first set, logged, with the
// text kept aside; a target lowered since the set was handed out still lets its task finish.
TEST_F(DailyTasks, AStoredRecordThatDoesNotFitStartsAFreshSet) {
    // Set 0 has two tasks, which makes three stored entries too many, and two sets put index 7 out
    // of range.
    UseDaily(support::DailySets({{{TaskId::MergeItem, 5}, {TaskId::ServeOrder, 2}}, {{TaskId::EnergySpend, 10}}}));
    // The progress of 1 is a marker: a record that was kept would show it, a fresh set shows 0.
    const std::string entry = R"({"taskId":8,"taskProgress":1,"totalProgress":5,"taskState":0})";
    // The end time must lie ahead of the harness's starting clock; otherwise the last case would
    // boot into set 1 instead of keeping its progress.
    auto record = [&](int setIndex, const std::string& entries) {
        return R"({"isFirstSetCompleted":false,"isReadyToClaim":false,"isFinalRewardClaimed":false,"completedTaskCount":0,)"
               R"("claimedTaskCount":0,"setIndex":)" + std::to_string(setIndex) +
               R"(,"isFirstTime":false,"endTime":"2024-01-01T20:00:00","taskDataList":[)" + entries + "]}";
    };
    struct Row {
        const char* name;
        std::string text;
    };
    const std::vector<Row> rows = {
        {"not JSON", "{\"setIndex\":"},
        {"a set index beyond the sets", record(7, entry)},
        {"more entries than tasks", record(0, entry + "," + entry + "," + entry)},
        {"a member of the wrong type", R"({"setIndex":"one","taskDataList":[]})"},
    };
    for (const Row& row : rows) {
        support::GameHarness game;
        game.store().SetString(RECORD, row.text);
        support::ErrorLines lines;
        ASSERT_TRUE(game.BootToBoard()) << row.name;
        EXPECT_EQ(Record().setIndex, 0) << row.name;
        // Fatal, because the next check indexes into the list.
        ASSERT_EQ(Record().taskDataList.size(), 2u) << row.name;
        EXPECT_EQ(Record().taskDataList[0].taskProgress, 0) << row.name;
        EXPECT_GT(Record().endTime - frame::TimeManager::Now(), TimeSpan::FromHours(23)) << row.name << ": set 0 handed out anew";
        EXPECT_EQ(game.store().GetString("DailyTaskPlayerData_Corrupt_1"), row.text) << row.name;
        EXPECT_NE(lines.Text().find("daily tasks"), std::string::npos) << row.name << lines.Text();
    }

    // Handed out with a target of 10, now 5: the fifth merge finishes it.
    support::GameHarness game;
    // One entry for a set of two tasks: fewer entries than tasks are accepted, unlike more.
    // Progress 4 plus one merge is 5, which meets the asset's target though the stored total says
    // 10.
    game.store().SetString(RECORD, record(0, R"({"taskId":8,"taskProgress":4,"totalProgress":10,"taskState":0})"));
    ASSERT_TRUE(game.BootToBoard());
    ASSERT_EQ(Record().taskDataList.size(), 2u) << "a set that gained a task hands it out";
    Publish(TaskId::MergeItem, 1);
    EXPECT_TRUE(Record().taskDataList[0].IsClaimed());
    EXPECT_EQ(Record().completedTaskCount, 1);
    // No copy was put aside, so the record was taken as it stood and not replaced by a fresh set.
    EXPECT_FALSE(game.store().HasKey("DailyTaskPlayerData_Corrupt_1"));
}
