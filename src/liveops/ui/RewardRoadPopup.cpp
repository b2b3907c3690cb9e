/*
 * Gives the reward road popups their shared countdown, step list and closing. StartCountdown
 * registers for the time manager's ticks and pauses, and both end in OnTimerTick, which writes the
 * time left and closes the popup once it runs out. StopCountdown undoes the registrations, at that
 * point or when the popup has finished hiding. The steps and the scroll position are both based on
 * the manager's current level.
 */
#include "liveops/ui/RewardRoadPopup.hpp"

#include "engine/ui/Text.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/ScrollRectEnsureVisible.hpp"
#include "liveops/RewardRoadEventManager.hpp"
#include "liveops/ui/EventInfoLink.hpp"
#include "liveops/ui/EventCountdown.hpp"
#include "liveops/ui/RewardRoadSlotView.hpp"

namespace dunmere::liveops::ui {

void RewardRoadPopup::OnEventInfoClick() { EventInfoLink::Open("RewardRoad"); }

void RewardRoadPopup::OnCloseClick() {
    if (IsActive()) Hide();
}

void RewardRoadPopup::StartCountdown() {
    // The end time is set before registering, since each tick measures against it.
    if (auto* manager = RewardRoadEventManager::Instance()) endTime = manager->EndTime();
    if (auto* time = frame::TimeManager::Instance()) {
        time->RegisterOnTimerPause(this, &RewardRoadPopup::OnTimerPause);
        time->RegisterTimerTickEvent(this, &RewardRoadPopup::OnTimerTick);
    }
}

void RewardRoadPopup::StopCountdown() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, &RewardRoadPopup::OnTimerTick);
        time->DeregisterOnTimerPause(this, &RewardRoadPopup::OnTimerPause);
    }
}

void RewardRoadPopup::SetAllRewardProgressViewData() {
    auto* manager = RewardRoadEventManager::Instance();
    const RewardRoadEventData* theme = manager ? manager->EventData() : nullptr;
    // The manager is known to be non-null here, because theme can only come from it.
    if (theme) RewardRoadSlotView::SetSteps(rewardSlotViews, *theme, manager->LevelIndex());
}

void RewardRoadPopup::SetScrollView() {
    auto* manager = RewardRoadEventManager::Instance();
    if (manager) RewardRoadSlotView::ScrollToCurrent(scrollRect.Get(), rewardSlotViews, manager->LevelIndex());
}

void RewardRoadPopup::OnTimerTick(platform::DateTime now) {
    if (EventCountdown::ShowTimeLeft(timerText.Get(), endTime, now)) return;
    // The registrations go first, so no further tick arrives while the popup is hiding.
    StopCountdown();
    if (IsActive()) Hide();
}

// Neither argument is used: the time left is worked out again from the present time, so a pause of
// any length is accounted for.
void RewardRoadPopup::OnTimerPause(bool, platform::TimeSpan) { OnTimerTick(frame::TimeManager::Now()); }

void RewardRoadPopup::OnViewHideDone() {
    StopCountdown();
    BaseView::OnViewHideDone();
}

}  // namespace dunmere::liveops::ui
