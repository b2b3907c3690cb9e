/*
 * Fills the milestone slots from the week's set and keeps the countdown current. SetView
 * subscribes to the timer's tick and pause events, copies the tasks and fills the slots. Each tick
 * or return from a pause goes through OnTimerTick, which rewrites the text or hides the view near
 * the end. Hide and OnDestroy both drop the subscriptions.
 */
#include "orders/ui/WeeklyRewardView.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frame/TimeManager.hpp"
#include "orders/ui/TaskCountdown.hpp"
#include "orders/ui/WeeklyRewardSlotView.hpp"

namespace dunmere::orders::ui {

void WeeklyRewardView::SetView() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->RegisterTimerTickEvent(this, &WeeklyRewardView::OnTimerTick);
        time->RegisterOnTimerPause(this, &WeeklyRewardView::OnGameResume);
    }
    auto* track = WeeklyRewardManager::Instance();
    if (!track) return;
    const auto* set = track->WeeklyTaskDatas();
    weeklyTasks = set ? set->weeklyTasks : std::vector<WeeklyTask>{};
    if (!set || track->IsAllRewardCalimed()) return;
    SetRewards();
    gameObject().SetActive(true);
}

void WeeklyRewardView::SetRewards() {
    const auto& record = WeeklyRewardManager::Instance()->WeeklyTaskPlayerData();
    // The shorter list sets the limit; milestones or slots beyond it are left untouched.
    for (size_t i = 0; i < weeklyTasks.size() && i < weeklyRewardSlotViews.size(); ++i) {
        auto* slot = weeklyRewardSlotViews[i].Get();
        if (!slot) continue;
        // Targets of 20, 50 and 90 give the stretches 0 to 20, 20 to 50 and 50 to 90.
        const int previous = i == 0 ? 0 : weeklyTasks[i - 1].target;
        slot->ShowSlotView(previous, weeklyTasks[i].target, weeklyTasks[i].baseReward);
        // Points decide whether a slot is reached, levelIndex which unreached one is current. With
        // those targets, 60 points and levelIndex 2, the first two are reached and the third fills
        // to 10/40.
        if (record.progress < weeklyTasks[i].target)
            slot->SetRewardStatus(int(i) == record.levelIndex, false, record.progress);
        else
            slot->SetRewardStatus(false, true, record.progress);
    }
}

void WeeklyRewardView::Hide() {
    Unsubscribe();
    gameObject().SetActive(false);
}

void WeeklyRewardView::OnTimerTick(platform::DateTime now) {
    auto* track = WeeklyRewardManager::Instance();
    if (!track) return;
    const platform::DateTime end = track->EndTime();
    // With 1.9 seconds left the whole seconds are 1, below the minimum of 2, so the view hides.
    if (!TaskCountdown::IsRunning(end, now)) {
        Hide();
        return;
    }
    if (auto* text = timerText.Get()) text->SetText(TaskCountdown::Text(end, now));
}

void WeeklyRewardView::OnGameResume(bool paused, platform::TimeSpan) {
    if (!paused) OnTimerTick(frame::TimeManager::Now());
}

void WeeklyRewardView::Unsubscribe() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, &WeeklyRewardView::OnTimerTick);
        time->DeregisterOnTimerPause(this, &WeeklyRewardView::OnGameResume);
    }
}

}  // namespace dunmere::orders::ui
