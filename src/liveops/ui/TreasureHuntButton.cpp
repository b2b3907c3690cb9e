/*
 * Drives the hunt's town button from TimeManager events instead of a per-frame update.
 * ActiveButton takes the end time from the manager and subscribes; ticks and pause events both go
 * through OnTimerTick, which rewrites the label until the countdown reports its end, then
 * unsubscribes and tells the manager.
 */
#include "liveops/ui/TreasureHuntButton.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/util/Extension.hpp"
#include "liveops/TreasureHuntManager.hpp"
#include "liveops/ui/TreasureHuntEndView.hpp"
#include "liveops/ui/TreasureHuntView.hpp"

namespace dunmere::liveops::ui {

// The result does not depend on the label, so a null text still reports whether the hunt runs.
// With 1.5 seconds left it is running; at exactly 1 second it has ended.
bool TreasureHuntCountdown::Show(engine::ui::Text* text, platform::DateTime endTime, platform::DateTime now) {
    const platform::TimeSpan left = endTime - now;
    const bool running = left.TotalSeconds() > 1;
    if (text) text->SetText(running ? frame::Extension::FormatTimerColon(left) : "Ended");
    return running;
}

void TreasureHuntButton::ActiveButton(bool isActive) {
    // Dropping old subscriptions first keeps a repeated ActiveButton(true) from registering the
    // handlers twice.
    Unsubscribe();
    // Shown first: a countdown that has already run out hides it again at once.
    gameObject().SetActive(isActive);
    if (isActive) {
        // Set before registering, because a tick compares against endTime and may come at once.
        if (auto* manager = TreasureHuntManager::Instance()) endTime = manager->EndTime();
        if (auto* time = frame::TimeManager::Instance()) {
            time->RegisterOnTimerPause(this, &TreasureHuntButton::OnTimerPause);
            time->RegisterTimerTickEvent(this, &TreasureHuntButton::OnTimerTick);
        }
    }
}

void TreasureHuntButton::SetNotificationIconVisibility(bool isActive) {
    if (auto* icon = notifyIcon.Get()) icon->SetActive(isActive);
}

void TreasureHuntButton::OnButtonClick() {
    auto* manager = TreasureHuntManager::Instance();
    auto* registry = frame::ui::MainUIManager::Instance();
    if (!manager || !registry) return;
    if (manager->IsAllRewardClaimInCurrentSet()) {
        if (auto* view = registry->GetView<TreasureHuntEndView>()) view->Show();
    } else if (auto* view = registry->GetView<TreasureHuntView>()) {
        view->Show();
    }
}

void TreasureHuntButton::OnTimerTick(platform::DateTime now) {
    if (TreasureHuntCountdown::Show(timerText.Get(), endTime, now)) return;
    // Unsubscribing before the manager is told keeps a later tick from reporting the same end
    // again.
    Unsubscribe();
    if (auto* manager = TreasureHuntManager::Instance()) manager->OnTreasureHuntEnd();
}

// Both arguments are ignored: a pause event is handled as a tick at the current time, so the label
// catches up without waiting for the next one.
void TreasureHuntButton::OnTimerPause(bool, platform::TimeSpan) { OnTimerTick(frame::TimeManager::Now()); }

void TreasureHuntButton::Unsubscribe() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, &TreasureHuntButton::OnTimerTick);
        time->DeregisterOnTimerPause(this, &TreasureHuntButton::OnTimerPause);
    }
}

}  // namespace dunmere::liveops::ui
