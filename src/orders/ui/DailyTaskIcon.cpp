/*
 * Drives the board's daily task icon, which shows one of three looks: running, ready to claim, or
 * waiting for the next set. SetIconVisibility refreshes the progress and the look, then ties the
 * timer subscription to whether the icon is shown. Progress, completion and rewards are read from
 * DailyTaskManager each time, so the icon's only state of its own is the click lock.
 */
#include "orders/ui/DailyTaskIcon.hpp"

#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "orders/daily/DailyTaskManager.hpp"
#include "orders/ui/DailyTaskView.hpp"
#include "orders/ui/TaskCountdown.hpp"

namespace dunmere::orders::ui {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
    if (auto* o = g.Get()) o->SetActive(on);
}
}  // namespace

// Goes through the registered gameplay screen; null when any link on the way is absent, so callers
// have to check.
DailyTaskIcon* DailyTaskIcon::Current() {
    auto* registry = board::ui::GameplayUIManager::Instance();
    auto* screen = registry ? registry->GetView<board::ui::GamePlayView>() : nullptr;
    auto* icon = screen ? screen->dailyTaskIcon.Get() : nullptr;
    return icon ? icon->GetComponent<DailyTaskIcon>() : nullptr;
}

// The contents are refreshed before the object is switched on, so the icon does not appear with an
// old look.
void DailyTaskIcon::SetIconVisibility(bool isShow) {
    UpdateProgressbar();
    SetTaskIconState();
    if (auto* time = frame::TimeManager::Instance()) {
        if (isShow) {
            time->RegisterTimerTickEvent(this, &DailyTaskIcon::OnTimerTick);
            time->RegisterOnTimerPause(this, &DailyTaskIcon::OnGameResume);
        } else {
            Unsubscribe();
        }
    }
    gameObject().SetActive(isShow);
}

void DailyTaskIcon::UpdateProgressbar() {
    auto* manager = DailyTaskManager::Instance();
    if (!manager) return;
    const auto& data = manager->PlayerData();
    const int total = manager->DailyTaskData().GetCurrentPoolTaskCount(data.setIndex);
    if (auto* text = taskStatsText.Get())
        text->SetText(std::to_string(data.completedTaskCount) + "/" + std::to_string(total));
    // Three of four tasks give "3/4" and a fill of 0.75. An empty pool gives an empty bar instead
    // of a division by zero.
    if (auto* bar = fillBar.Get()) bar->Fill(total > 0 ? float(data.completedTaskCount) / float(total) : 0.f);
}

// isReadyToClaim counts only once all tasks are done. All done without it means the waiting look,
// and anything else is running.
void DailyTaskIcon::SetTaskIconState() {
    auto* manager = DailyTaskManager::Instance();
    if (!manager) return;
    const bool allDone = manager->IsAllTaskCompleted();
    if (allDone && manager->PlayerData().isReadyToClaim)
        SetClaimAbleIcon();
    else if (allDone)
        SetNextDayTaskUI();
    else
        SetRunningTaskIcon();
}

void DailyTaskIcon::SetClaimAbleIcon() {
    SetFinalReward();
    SetActive(nextTaskGO, false);
    SetActive(currentActiveGO, false);
    SetActive(finalRewardClaimGO, true);
}

// The only look without the final reward: it hides the reward widget, which the other two bring
// back through SetFinalReward.
void DailyTaskIcon::SetNextDayTaskUI() {
    SetActive(finalRewardClaimGO, false);
    SetActive(currentActiveGO, false);
    SetActive(nextTaskGO, true);
    if (auto* view = rewardView.Get()) view->HideView();
}

void DailyTaskIcon::SetRunningTaskIcon() {
    SetFinalReward();
    SetActive(finalRewardClaimGO, false);
    SetActive(nextTaskGO, false);
    SetActive(currentActiveGO, true);
}

void DailyTaskIcon::SetFinalReward() {
    auto* manager = DailyTaskManager::Instance();
    auto* view = rewardView.Get();
    if (!manager || !view) return;
    // A set without a final reward leaves the widget as it was.
    if (auto reward = manager->DailyTaskData().GetPoolFinalReward(manager->PlayerData().setIndex)) {
        view->SetReward(reward, "+");
        view->ShowView();
    }
}

void DailyTaskIcon::OnClaimButtonClick() {
    if (auto* manager = DailyTaskManager::Instance()) manager->GiveFinalReward();
}

// Clicks are ignored for CLICK_COOLDOWN after an accepted one, so a double tap asks for the view
// once.
void DailyTaskIcon::OnClick() {
    if (!canClick) return;
    canClick = false;
    // The wait belongs to the runner and can outlast the icon, so it captures a handle instead of
    // this.
    engine::Ref<DailyTaskIcon> self(this);
    if (auto* runner = frame::CoroutineRunner::Instance()) {
        runner->Wait(CLICK_COOLDOWN, [self] {
            if (auto* icon = self.Get()) icon->canClick = true;
        });
    }
    if (auto* registry = board::ui::GameplayUIManager::Instance()) registry->ShowView<DailyTaskView>();
}

void DailyTaskIcon::OnTimerTick(platform::DateTime now) {
    auto* manager = DailyTaskManager::Instance();
    if (!manager) return;
    const platform::DateTime end = DailyTaskManager::EndTime();
    // Once the countdown is over the label keeps its last text; unlike the announcement popup, the
    // icon does not hide itself.
    if (!TaskCountdown::IsRunning(end, now)) return;
    // Each look has its own timer label: the next-set label once all tasks are done, the running
    // one before that.
    auto& text = manager->IsAllTaskCompleted() ? nextTaskTimerText : _timerText;
    if (auto* t = text.Get()) t->SetText(TaskCountdown::Text(end, now));
}

void DailyTaskIcon::OnGameResume(bool paused, platform::TimeSpan) {
    // Brings the label up to date on resume without waiting for the next tick.
    if (!paused) OnTimerTick(frame::TimeManager::Now());
}

// Must name the same two handlers that SetIconVisibility registers. OnDestroy calls it too, for an
// icon destroyed while still shown.
void DailyTaskIcon::Unsubscribe() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, &DailyTaskIcon::OnTimerTick);
        time->DeregisterOnTimerPause(this, &DailyTaskIcon::OnGameResume);
    }
}

void DailyTaskIcon::OnDestroy() { Unsubscribe(); }

}  // namespace dunmere::orders::ui
