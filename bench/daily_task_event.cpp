// Daily tasks on the sample board: one task event with every listened task id in the running set and the
// weekly track active, from the publish to the committed frame (goal: under 50 us median):
//  - an event that counts on its task (the common case): the entries walked, the record marked and
//    written at the end of the frame;
//  - an event that completes its task: the coin reward paid (which publishes coins earned in its turn),
//    the weekly points added, both records written.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "SampleBoard.hpp"
#include "economy/RewardKinds.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Constants.hpp"
#include "orders/daily/DailyTaskManager.hpp"
#include "orders/daily/WeeklyRewardManager.hpp"
#include "platform/FrameCommit.hpp"
#include "platform/MemoryKeyValueStore.hpp"

namespace {

using namespace dunmere;
using orders::TaskId;

// Two equal sets (a day change moves to the other) of one task per listened id; the merge task's target is
// `mergeTarget`, the others are never reached.
std::shared_ptr<orders::DailyTaskDataSO> Sets(int mergeTarget) {
    auto asset = std::make_shared<orders::DailyTaskDataSO>();
    asset->unlockAt = 1;
    for (int s = 0; s < 2; ++s) {
        orders::DailyTaskDatas set;
        for (TaskId id : orders::DailyTaskManager::LISTENED_IDS) {
            auto task = std::make_shared<orders::DailyTaskData>();
            task->taskId = id;
            task->targetValue = id == TaskId::MergeItem ? mergeTarget : 1'000'000;
            task->weeklyPoints = 5;
            task->reward = std::make_shared<economy::CurrencyRewardData>(frame::CurrencyConstants::COIN_ID, 10);
            set.taskDatas.push_back(std::move(task));
        }
        asset->dailyTaskDatas.push_back(std::move(set));
    }
    return asset;
}

std::shared_ptr<orders::WeeklyTaskDataSO> Track() {
    auto asset = std::make_shared<orders::WeeklyTaskDataSO>();
    orders::WeeklyTaskDatas set;
    for (int target : {1'000'000, 2'000'000, 3'000'000})
        set.weeklyTasks.push_back({target, std::make_shared<economy::CurrencyRewardData>(frame::CurrencyConstants::GEMS_ID, 1)});
    asset->weeklyTaskData = {set, set};
    for (int day = 0; day < 7; ++day) asset->dayOfWeeks.push_back(static_cast<platform::DayOfWeek>(day));
    return asset;
}

class DailyBoard {
public:
    explicit DailyBoard(int mergeTarget) {
        orders::DailyTaskDataSO::Asset() = Sets(mergeTarget);
        orders::WeeklyTaskDataSO::Asset() = Track();
        // A player past the first set, so that the weekly track runs.
        auto store = std::make_shared<platform::MemoryKeyValueStore>();
        orders::DailyTaskPlayerData record;
        record.isFirstSetCompleted = true;
        record.isFirstTime = false;
        record.setIndex = 1;
        record.endTime = platform::DateTime(9000, 1, 1);
        for (TaskId id : orders::DailyTaskManager::LISTENED_IDS)
            record.taskDataList.push_back({id, 0, id == TaskId::MergeItem ? mergeTarget : 1'000'000, orders::TaskState::Running});
        store->SetString(frame::PrefsConstant::DailyTaskPlayerData, platform::ToJsonText(record));
        board_ = std::make_unique<bench::SampleBoard>(bench::SampleBoard::Options{
            .store = store, .moreManagers = [](engine::Scene& boot) {
                bench::Manager<orders::WeeklyRewardManager>(boot, "WeeklyRewardManager");
                bench::Manager<orders::DailyTaskManager>(boot, "DailyTaskManager");
            }});
        board_->Step(5);
        platform::FrameCommit::Run();
    }
    ~DailyBoard() {
        board_.reset();
        orders::DailyTaskDataSO::ResetAsset();
        orders::WeeklyTaskDataSO::ResetAsset();
    }
    static bool Running() {
        auto* daily = orders::DailyTaskManager::Instance();
        auto* weekly = orders::WeeklyRewardManager::Instance();
        return daily && daily->IsLoaded() && weekly && weekly->IsActive() && weekly->IsLoaded();
    }

private:
    std::unique_ptr<bench::SampleBoard> board_;
};

void Publish(TaskId id) { orders::TaskEngine::Instance()->InvokeAction(id, orders::BaseTaskTriggerData(id, 1)); }

void BM_TaskEventThatCounts(benchmark::State& state) {
    DailyBoard board(1'000'000);
    if (!DailyBoard::Running()) return state.SkipWithError("daily tasks or the weekly track did not start");
    for (auto _ : state) {
        Publish(TaskId::MergeItem);
        platform::FrameCommit::Run();
    }
    if (orders::DailyTaskManager::Instance()->PlayerData().taskDataList[3].taskProgress == 0)
        state.SkipWithError("the merge task did not count");
}

void BM_TaskEventThatCompletesATask(benchmark::State& state) {
    DailyBoard board(1);
    if (!DailyBoard::Running()) return state.SkipWithError("daily tasks or the weekly track did not start");
    auto* daily = orders::DailyTaskManager::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        daily->OnTimerTick(orders::DailyTaskManager::EndTime() + platform::TimeSpan::FromSeconds(1));  // a fresh set
        platform::FrameCommit::Run();
        state.ResumeTiming();
        Publish(TaskId::MergeItem);
        platform::FrameCommit::Run();
    }
    if (daily->PlayerData().completedTaskCount != 1) state.SkipWithError("the merge task did not complete");
    if (orders::WeeklyRewardManager::Instance()->WeeklyTaskPlayerData().progress == 0)
        state.SkipWithError("the weekly track got no points");
}

}  // namespace

BENCHMARK(BM_TaskEventThatCounts)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TaskEventThatCompletesATask)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly(true);
