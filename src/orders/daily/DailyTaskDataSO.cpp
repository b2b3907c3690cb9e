/*
 * Turns daily task documents into the sets the challenge runs and answers lookups by set and task
 * index. Content and remote documents both pass through ApplyRemote and BuildSets, so the same
 * lower limits hold for either source. The lookups go through GetSet, which checks the index, so a
 * bad index gives null, zero or an empty reward. One shared asset is built on first use and can be
 * rebuilt from content.
 */
#include "orders/daily/DailyTaskDataSO.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "data/ContentReader.hpp"
#include "economy/RewardResources.hpp"

namespace dunmere::orders {

namespace {

// The sets of a daily document, content or remote: the task ids it lists are the game's, targets below 1
// are raised to 1 (a task must be able to complete) and a set's hours to 1.
std::vector<DailyTaskDatas> BuildSets(const std::vector<data::DailyTaskRemoteSet>& sets) {
    std::vector<DailyTaskDatas> result;
    result.reserve(sets.size());
    for (const data::DailyTaskRemoteSet& set : sets) {
        DailyTaskDatas built;
        built.isAnnouncement = set.isAnnouncement;
        built.totalTimeToCompleteTaskInHour = std::max(1, set.totalTimeToCompleteTaskInHour);
        for (const data::DailyTaskRemoteData& remote : set.taskDatas) {
            auto task = std::make_shared<DailyTaskData>();
            task->taskId = static_cast<TaskId>(remote.taskId);
            task->taskName = remote.taskName;
            task->targetValue = std::max(1, remote.targetValue);
            // Negative weekly points become 0, so completing a task cannot take points off the
            // weekly track.
            task->weeklyPoints = std::max(0, remote.weeklyPoints);
            task->reward = economy::RewardResources::ConvertPrefsRewardToBaseReward(remote.reward);
            built.taskDatas.push_back(std::move(task));
        }
        built.finalReward = economy::RewardResources::ConvertPrefsRewardToBaseReward(set.poolReward);
        result.push_back(std::move(built));
    }
    return result;
}

}  // namespace

const DailyTaskDatas* DailyTaskDataSO::GetSet(int poolIndex) const {
    if (poolIndex < 0 || poolIndex >= SetCount()) return nullptr;
    // The pointer leads into the vector that ApplyRemote replaces, so it must not be kept across a
    // remote update.
    return &dailyTaskDatas[size_t(poolIndex)];
}

const DailyTaskData* DailyTaskDataSO::GetTaskData(int slotIndex, int taskIndex) const {
    const DailyTaskDatas* set = GetSet(slotIndex);
    if (!set || taskIndex < 0 || taskIndex >= int(set->taskDatas.size())) return nullptr;
    return set->taskDatas[size_t(taskIndex)].get();
}

economy::RewardPtr DailyTaskDataSO::GetPoolFinalReward(int poolIndex) const {
    const DailyTaskDatas* set = GetSet(poolIndex);
    return set ? set->finalReward : nullptr;
}

int DailyTaskDataSO::GetCurrentPoolTaskCount(int poolIndex) const {
    const DailyTaskDatas* set = GetSet(poolIndex);
    return set ? int(set->taskDatas.size()) : 0;
}

std::string DailyTaskDataSO::GetDailyTaskBGSprite(int poolIndex) const {
    if (dailyTaskBGSprites.empty()) return {};
    const int last = int(dailyTaskBGSprites.size()) - 1;
    // With three pictures, index 5 gives picture 2 and index -1 gives picture 0. The empty test
    // above is needed because last would be -1 and the clamp range invalid.
    return dailyTaskBGSprites[size_t(std::clamp(poolIndex, 0, last))];
}

bool DailyTaskDataSO::ApplyRemote(const data::DailyTaskConfigData& remote) {
    // Tested before any assignment, so a rejected document leaves the switch and the unlock level
    // as they were too.
    if (remote.dailyTaskDatas.empty()) return false;
    isEnable = remote.isEnable;
    unlockAt = remote.unlockAt;
    dailyTaskDatas = BuildSets(remote.dailyTaskDatas);
    return true;
}

DailyTaskDataSO DailyTaskDataSO::LoadContent(const std::string& file) {
    DailyTaskDataSO asset;
    const auto content = data::ContentReader::Open(file, "daily tasks run one built-in set");
    const data::ContentValue root = content.Root();
    data::DailyTaskConfigData sets;
    root.Read(sets);
    root.ReadMember("dailyTaskBGSprites", asset.dailyTaskBGSprites);
    if (!asset.ApplyRemote(sets)) {
        // A file that was read but lists no set is reported here; when the root does not exist,
        // the built-in set is used without this message.
        if (root.Exists()) root["dailyTaskDatas"].Error("lists no set; one built-in set is used");
        data::DailyTaskRemoteSet fallback;
        fallback.totalTimeToCompleteTaskInHour = 24;
        fallback.taskDatas.push_back({int(TaskId::MergeItem), 10, "Merge items", 5, {}});
        // A document that exists keeps its own switch and unlock level and borrows just the set.
        // Without one the challenge is on from level 2.
        sets.isEnable = root.Exists() ? sets.isEnable : true;
        sets.unlockAt = root.Exists() ? sets.unlockAt : 2;
        sets.dailyTaskDatas = {fallback};
        // This second call succeeds because the list now holds one set, and the fallback gets the
        // same limits as any other set.
        asset.ApplyRemote(sets);
    }
    return asset;
}

// Returned by reference so the shared pointer itself can be replaced. Code that copied the old
// pointer keeps the old asset alive and does not see the new one.
std::shared_ptr<DailyTaskDataSO>& DailyTaskDataSO::Asset() {
    static std::shared_ptr<DailyTaskDataSO> asset;
    if (!asset) asset = std::make_shared<DailyTaskDataSO>(LoadContent());
    return asset;
}

void DailyTaskDataSO::ResetAsset() { Asset() = std::make_shared<DailyTaskDataSO>(LoadContent()); }

}  // namespace dunmere::orders
