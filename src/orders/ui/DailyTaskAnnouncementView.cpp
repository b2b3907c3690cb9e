/*
 * Keeps the popup's countdown current while it is open: Show subscribes to the timer, each tick
 * rewrites the text or closes the popup, and Hide unsubscribes.
 */
#include "orders/ui/DailyTaskAnnouncementView.hpp"

#include "engine/ui/Text.hpp"
#include "frame/TimeManager.hpp"
#include "orders/daily/DailyTaskManager.hpp"
#include "orders/ui/TaskCountdown.hpp"

namespace dunmere::orders::ui {

void DailyTaskAnnouncementView::Show(std::function<void()> action) {
    if (auto* time = frame::TimeManager::Instance()) {
        time->RegisterTimerTickEvent(this, &DailyTaskAnnouncementView::OnTimerTick);
        time->RegisterOnTimerPause(this, &DailyTaskAnnouncementView::OnGameResume);
    }
    BaseView::Show(std::move(action));
}

void DailyTaskAnnouncementView::Hide() {
    Unsubscribe();
    BaseView::Hide();
}

void DailyTaskAnnouncementView::OnTimerTick(platform::DateTime now) {
    const platform::DateTime end = DailyTaskManager::EndTime();
    if (!TaskCountdown::IsRunning(end, now)) {
        // Hide also unsubscribes, so the tick that closes the popup is normally its last.
        if (IsActive()) Hide();
        return;
    }
    if (auto* text = _timerText.Get()) text->SetText(TaskCountdown::Text(end, now));
}

void DailyTaskAnnouncementView::OnGameResume(bool paused, platform::TimeSpan) {
    // Refreshes at once on resume, as the text may be out of date by the whole pause.
    if (!paused) OnTimerTick(frame::TimeManager::Now());
}

// Called on destruction as well as from Hide, so a popup destroyed while open leaves no handler
// behind. Must mirror the registrations in Show.
void DailyTaskAnnouncementView::Unsubscribe() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, &DailyTaskAnnouncementView::OnTimerTick);
        time->DeregisterOnTimerPause(this, &DailyTaskAnnouncementView::OnGameResume);
    }
}

}  // namespace dunmere::orders::ui
