// WeeklyRewardManager runs the weekly reward track: completed daily tasks hand it their weekly points, every
// milestone the week's points reach pays its reward with the progress toast, and at the week's end the
// points start over with the next milestone set. It lives in the boot scene; the daily task manager starts
// it. Points that pass several milestones at once pay each of them (one toast).
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "frame/Manager.hpp"
#include "orders/daily/WeeklyTaskDataSO.hpp"
#include "orders/daily/WeeklyTaskPlayerData.hpp"

namespace dunmere::orders {

class WeeklyRewardManager : public frame::SerializedManager<WeeklyRewardManager> {
public:
    using DateTime = platform::DateTime;
    using TimeSpan = platform::TimeSpan;
    // The progress toast: the points before this addition and the milestone the bar counts towards.
    using ProgressToast = std::function<void(int oldProgress, const WeeklyTask& milestone)>;

    // Listed weekday today, and the first daily set is behind the player.
    bool IsActive() const;
    // Loads the record for the current week (the daily task manager calls it).
    void Init();
    // A completed daily task's weekly points.
    void AddProgress(int points);
    bool IsAllRewardCalimed() const;
    // End of the week as a UTC instant (the track view counts down to it); the zero date before a record.
    DateTime EndTime() const;
    // Whether the record has been loaded in this run.
    bool IsLoaded() const { return playerData.has_value(); }
    // The current milestone set (none before a record) and the record.
    const orders::WeeklyTaskDatas* WeeklyTaskDatas() const { return weeklyTaskDatas; }
    const orders::WeeklyTaskPlayerData& WeeklyTaskPlayerData() const;
    const WeeklyTaskDataSO& WeeklyTaskData() const;

    void OnTimerTick(DateTime now);
    void OnGameResume(bool paused, TimeSpan duration);

    // The toast (WeeklyRewardAnimation) fills this while it lives; without it the points count silently.
    void SetProgressToast(const engine::Object* owner, ProgressToast toast);
    void ClearProgressToast(const engine::Object* owner);

    void SetDataAsset(std::shared_ptr<WeeklyTaskDataSO> asset) { dataAsset_ = std::move(asset); }

protected:
    bool WantsUpdate() const override { return false; }
    void OnManagerDestroy() override;

private:
    void UpdatePlayerData();
    void OnPreGameplayLoad();
    void OnPreMetaLoad();
    void SaveData();

    std::optional<orders::WeeklyTaskPlayerData> playerData;
    const orders::WeeklyTaskDatas* weeklyTaskDatas = nullptr;
    std::shared_ptr<WeeklyTaskDataSO> dataAsset_;
    engine::Ref<engine::Object> toastOwner_;
    ProgressToast toast_;
    bool loadSubscribed_ = false;
};

}  // namespace dunmere::orders
