/*
 * Fills the daily challenge popup from the manager's saved progress and the set's asset, then
 * keeps its countdown running while it is open. Show hands tasks to the rows, sorts them, sets up
 * the weekly track and the final reward, and subscribes to the timer before the base view opens.
 * Each tick rewrites the countdown or, once the set's time has run out, hides the popup. Hide and
 * OnViewDestroy both drop the timer subscriptions.
 */
#include "orders/ui/DailyTaskView.hpp"

#include <spdlog/spdlog.h>

#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/ui/ScrollRectEnsureVisible.hpp"
#include "orders/daily/DailyTaskManager.hpp"
#include "orders/daily/WeeklyRewardManager.hpp"
#include "orders/ui/TaskCountdown.hpp"
#include "orders/ui/WeeklyRewardView.hpp"

namespace dunmere::orders::ui {

void DailyTaskView::Show(std::function<void()> action) {
    auto* manager = DailyTaskManager::Instance();
    // Without a manager the popup does not open, and the action passed in is dropped without being
    // run.
    if (!manager) return;
    const auto& data = manager->PlayerData();
    const auto& asset = manager->DailyTaskData();
    if (auto* glow = glowGO.Get()) glow->SetActive(true);

    if (auto* picture = _taskSprite.Get()) picture->SetSprite(asset.GetDailyTaskBGSprite(data.setIndex));
    // Rows left over from a longer set must not stay visible, so all are hidden before the needed
    // ones are filled.
    for (const auto& row : sortedTaskViews)
        if (auto* r = row.Get()) r->Hide();
    const size_t tasks = data.taskDataList.size();
    if (tasks > sortedTaskViews.size())
        spdlog::warn("the daily task popup has {} rows for {} tasks; the rest are not shown", sortedTaskViews.size(), tasks);
    // Rows are interchangeable: a previous sort may have reordered them, and row i simply takes
    // task i of the set. The definition and the saved entry are matched by that same index.
    for (size_t i = 0; i < tasks && i < sortedTaskViews.size(); ++i) {
        const auto* task = asset.GetTaskData(data.setIndex, int(i));
        if (auto* row = sortedTaskViews[i].Get(); row && task) row->SetView(int(i), *task, data.taskDataList[i]);
    }
    // Sorting reads the TaskState that SetView has just stored, so it has to follow the filling
    // loop.
    SortTask();

    if (auto* weekly = weeklyRewardView.Get()) {
        auto* track = WeeklyRewardManager::Instance();
        if (track && track->IsActive() && track->IsLoaded())
            weekly->SetView();
        else
            weekly->Hide();
    }
    // Must come before the claimed branch below: both write taskStatsText, and COMPLETED_TEXT has
    // to replace the count.
    UpdateProgressbar();

    if (auto* claim = claimButton.Get()) claim->SetActive(data.isReadyToClaim && manager->IsAllTaskCompleted());
    if (data.isFinalRewardClaimed) {
        if (auto* view = rewardView.Get()) view->HideView();
        if (auto* text = taskStatsText.Get()) text->SetText(COMPLETED_TEXT);
        if (auto* glow = glowGO.Get()) glow->SetActive(false);
    } else {
        if (auto* view = rewardView.Get()) {
            if (auto reward = asset.GetPoolFinalReward(data.setIndex)) view->SetReward(reward, "");
            view->ShowView();
        }
        if (auto* glow = glowGO.Get()) glow->SetActive(true);
    }

    if (auto* time = frame::TimeManager::Instance()) {
        time->RegisterTimerTickEvent(this, &DailyTaskView::OnTimerTick);
        time->RegisterOnTimerPause(this, &DailyTaskView::OnGameResume);
    }
    BaseView::Show(std::move(action));
}

// Runs after SortTask has ordered the rows, so the strip centres on a ready-to-claim row if there
// is one.
void DailyTaskView::OnViewShowDone() {
    auto* scroll = scrollRectEnsureVisible.Get();
    if (!scroll || sortedTaskViews.empty()) return;
    if (auto* first = sortedTaskViews.front().Get()) {
        if (auto* rect = engine::ui::RectTransform::Of(first->gameObject())) scroll->CenterOnItem(*rect, CENTER_SECONDS);
    }
}

void DailyTaskView::Hide() {
    BaseView::Hide();
    if (auto* weekly = weeklyRewardView.Get()) weekly->Hide();
    if (auto* glow = glowGO.Get()) glow->SetActive(false);
    Unsubscribe();
    if (auto* view = rewardView.Get()) view->HideView();
}

void DailyTaskView::UpdateProgressbar() {
    auto* manager = DailyTaskManager::Instance();
    if (!manager) return;
    const auto& data = manager->PlayerData();
    // The total comes from the asset's set and the done count from the saved data: 2 of 8 gives
    // "2/8" and a bar at 0.25, and an empty set gives 0.
    totalTask = manager->DailyTaskData().GetCurrentPoolTaskCount(data.setIndex);
    claimedTaskCount = data.claimedTaskCount;
    if (auto* text = taskStatsText.Get())
        text->SetText(std::to_string(claimedTaskCount) + "/" + std::to_string(totalTask));
    if (auto* bar = perfectFill.Get()) bar->Fill(totalTask > 0 ? float(claimedTaskCount) / float(totalTask) : 0.f);
}

void DailyTaskView::OnClaimButtonClick() {
    if (auto* manager = DailyTaskManager::Instance()) manager->GiveFinalReward();
}

// Splits the rows into three lists and joins them again, which keeps the order inside each group.
// Rows 0 to 3 being claimed, running, ready, running end up as 2, 1, 3, 0. Empty references are
// dropped, so the list can be dereferenced without a check at the end.
void DailyTaskView::SortTask() {
    std::vector<engine::Ref<DailyTaskItemView>> ready, running, claimed;
    for (const auto& row : sortedTaskViews) {
        const DailyTaskItemView* r = row.Get();
        if (!r) continue;
        if (r->TaskState == TaskState::ReadyToClaim)
            ready.push_back(row);
        else if (r->TaskState == TaskState::Claimed)
            claimed.push_back(row);
        else
            running.push_back(row);
    }
    sortedTaskViews = std::move(ready);
    sortedTaskViews.insert(sortedTaskViews.end(), running.begin(), running.end());
    sortedTaskViews.insert(sortedTaskViews.end(), claimed.begin(), claimed.end());
    for (size_t i = 0; i < sortedTaskViews.size(); ++i) sortedTaskViews[i].Get()->gameObject().SetSiblingIndex(int(i));
}

void DailyTaskView::OnTimerTick(platform::DateTime now) {
    const platform::DateTime end = DailyTaskManager::EndTime();
    if (!TaskCountdown::IsRunning(end, now)) {
        // Hide also unsubscribes, so the check keeps a tick that reaches an already closed popup
        // from hiding it again.
        if (IsActive()) Hide();
        return;
    }
    if (auto* text = _timerText.Get()) text->SetText(TaskCountdown::Text(end, now));
}

void DailyTaskView::OnGameResume(bool paused, platform::TimeSpan) {
    // On return from a pause the countdown is brought up to date at once, which also closes the
    // popup if the set ended meanwhile.
    if (!paused) OnTimerTick(frame::TimeManager::Now());
}

void DailyTaskView::Unsubscribe() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, &DailyTaskView::OnTimerTick);
        time->DeregisterOnTimerPause(this, &DailyTaskView::OnGameResume);
    }
}

void DailyTaskView::OnViewDestroy() { Unsubscribe(); }

}  // namespace dunmere::orders::ui
