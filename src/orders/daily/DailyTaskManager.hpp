// DailyTaskManager runs the daily challenge: it hands out the task sets in turn, each for its hours, counts
// the tasks' progress from the task engine, pays a task's reward and weekly points the moment it completes,
// pays the set's final reward when the player claims it and keeps it all in its saved record. It lives in
// the boot scene; the board screen's icon and popups attach to it (DailyTaskViews).
//
// A task completes when its progress reaches the smaller of its current target and the target saved when
// the set was handed out, so a target lowered remotely never leaves it unable to finish. Its entry is marked
// claimed before the reward is paid: a reward that publishes a task event (coins) cannot pay it twice.
#pragma once

#include <string>

#include "engine/Object.hpp"
#include "frame/Manager.hpp"
#include "orders/daily/DailyTaskDataSO.hpp"
#include "orders/daily/DailyTaskPlayerData.hpp"
#include "orders/daily/DailyTaskViews.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::orders {

class DailyTaskManager : public frame::SerializedManager<DailyTaskManager> {
public:
    using DateTime = platform::DateTime;
    using TimeSpan = platform::TimeSpan;

    // The task ids the challenge listens to, in registration order.
    static constexpr TaskId LISTENED_IDS[] = {TaskId::ServeOrder, TaskId::BubbleBrust, TaskId::EnergySpend,
                                              TaskId::MergeItem,  TaskId::ClaimFreeShop, TaskId::WatchAd,
                                              TaskId::CoinSpend,  TaskId::CoinEarn,      TaskId::GemSpend};

    // The data asset (the shared one unless a test gave another).
    const DailyTaskDataSO& DailyTaskData() const;
    const DailyTaskPlayerData& PlayerData() const { return playerData; }

    // Switched on, and the player level (stored value plus 1) reaches the unlock level.
    bool IsActive() const;
    bool IsLocked(int level) const;
    // End of the running set (the views count down to it); the zero date while no manager runs.
    static DateTime EndTime();
    bool IsAllTaskCompleted() const;
    bool IsFirstSetCompleted() const { return playerData.isFirstSetCompleted; }
    // Whether the record has been loaded in this run (the challenge is unlocked and on).
    bool IsLoaded() const { return loaded_; }

    // The icon's claim button: pays the waiting final reward.
    void GiveFinalReward();
    // The task-engine listener.
    void UpdateTaskProgress(const BaseTaskTriggerData& trigger);
    // Icon state and both progress bars, while the board is shown.
    void UpdateIconUI();
    // Loads the record and registers with the task engine.
    void Initialize();
    void SetClaimAbleIcon();
    void SetNextDayTaskIcon();

    // The one-second tick and the resume from a pause (subscribed while the board is shown).
    void OnTimerTick(DateTime now);
    void OnGameResume(bool paused, TimeSpan duration);

    // The board screen's views: attached when they are built, detached when they go.
    void AttachViews(const engine::Object* owner, DailyTaskViews* views);
    void DetachViews(const engine::Object* owner);

    // Another asset in place of the shared one (tests); set before the manager starts.
    void SetDataAsset(std::shared_ptr<DailyTaskDataSO> asset) { dataAsset_ = std::move(asset); }

    bool canAutoOpenView = true;

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }
    void OnManagerDestroy() override;

private:
    void OnLevelChange(int level);
    void RegisterTaskActions();
    void LoadData();
    void NewRecord();
    void HandOutSet();
    void ChangeDay();
    void ClaimUnclaimedTasks();
    void CompleteTask(TaskPlayerData& entry, const orders::DailyTaskData& task);
    void OnPreGameplayLoad();
    void OnPreMetaLoad();
    void OnUIManagerLoadDone();
    void SaveData();
    DailyTaskViews* Views() const;

    DailyTaskPlayerData playerData;
    std::shared_ptr<DailyTaskDataSO> dataAsset_;
    engine::Ref<engine::Object> viewsOwner_;
    DailyTaskViews* views_ = nullptr;
    bool loaded_ = false;
    bool registered_ = false;
};

}  // namespace dunmere::orders
