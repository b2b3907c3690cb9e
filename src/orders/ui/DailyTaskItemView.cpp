/*
 * Fills one row of the daily task popup from a task's definition and its saved entry. SetView
 * stores both first, then switches on the running or claimed look and has FillContent write into
 * that look's widgets, so one routine serves both. The progress bar and count sit outside the two
 * looks and are refreshed either way. Hide switches the row off until the next SetView.
 */
#include "orders/ui/DailyTaskItemView.hpp"

#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "orders/daily/DailyTaskManager.hpp"
#include "orders/daily/WeeklyRewardManager.hpp"

namespace dunmere::orders::ui {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
    if (auto* o = g.Get()) o->SetActive(on);
}

bool WeeklyTrackActive() {
    auto* weekly = WeeklyRewardManager::Instance();
    return weekly && weekly->IsActive();
}
}  // namespace

// Reads taskData, _taskPlayerData and TaskId, so SetView must store them before calling. A task
// named "Serve" with a target of 5 and 10 weekly points reads "Serve 5" and "+10"; the points show
// only while the weekly track is active.
void DailyTaskItemView::FillContent(economy::ui::RewardView* reward, engine::ui::Image* image, engine::ui::Text* text,
                                    engine::ui::Text* points, engine::GameObject* pointsGO) {
    if (reward) {
        if (taskData.reward) reward->SetReward(*taskData.reward, "");
        reward->ShowView();
    }
    if (image) {
        if (auto* engine = TaskEngine::Instance()) image->SetSprite(engine->GetTaskSprite(TaskId));
    }
    if (text) text->SetText(taskData.taskName + " " + std::to_string(_taskPlayerData.totalProgress));
    if (points) points->SetText("+" + std::to_string(taskData.weeklyPoints));
    if (pointsGO) pointsGO->SetActive(WeeklyTrackActive());
}

void DailyTaskItemView::SetView(int slot, const DailyTaskData& data, const TaskPlayerData& entry) {
    slotIndex = slot;
    taskData = data;
    _taskPlayerData = entry;
    TaskId = data.taskId;
    TaskState = entry.taskState;
    SetActive(taskPerent, true);
    if (entry.IsRunning()) {
        SetActive(runningState, true);
        SetActive(claimedState, false);
        FillContent(_rewardView.Get(), _taskImage.Get(), _taskText.Get(), runningWeeklyPointText.Get(),
                    runningWeeklyPointGO.Get());
    } else if (entry.IsClaimed()) {
        SetActive(runningState, false);
        SetActive(claimedState, true);
        FillContent(_rewardViewClaimed.Get(), _taskClaimedImage.Get(), _taskClaimedText.Get(),
                    claimedWeeklyPointText.Get(), claimedWeeklyPointGO.Get());
    }
    // Undoes an earlier Hide, which switched the whole row off.
    gameObject().SetActive(true);
    _currentTaskProgress = entry.taskProgress;
    _totalTaskProgress = entry.totalProgress;
    // 3 of 5 fills the bar to 0.6; a target of 0 gives an empty bar instead of a division by zero.
    if (auto* fill = perfectFill.Get())
        fill->Fill(_totalTaskProgress > 0 ? float(_currentTaskProgress) / float(_totalTaskProgress) : 0.f);
    if (auto* text = _taskProgressText.Get())
        text->SetText(std::to_string(_currentTaskProgress) + "/" + std::to_string(_totalTaskProgress));
}

void DailyTaskItemView::Hide() {
    SetActive(runningState, false);
    gameObject().SetActive(false);
}

}  // namespace dunmere::orders::ui
