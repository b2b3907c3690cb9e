/*
 * Ticks, pauses and resumes all end in OnTimerTick, which writes the text and, when time is up,
 * unsubscribes and calls the derived class's hook.
 */
#include "liveops/ui/EventCountdown.hpp"

#include "engine/ui/Text.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Extension.hpp"

namespace dunmere::liveops::ui {

bool EventCountdown::ShowTimeLeft(engine::ui::Text* text, platform::DateTime endTime, platform::DateTime now) {
    const platform::TimeSpan left = endTime - now;
    // Fractions count: 1.4 seconds left is still running, 1.0 is ended. The result does not depend
    // on there being a text.
    const bool running = left.TotalSeconds() > 1;
    if (text) text->SetText(running ? frame::Extension::FormatTimerColon(left) : ENDED_TEXT);
    return running;
}

void EventCountdown::SubscribeCountdown() {
    auto* time = frame::TimeManager::Instance();
    if (!time) return;
    time->RegisterOnTimerPause(this, &EventCountdown::OnTimerPause);
    time->RegisterTimerTickEvent(this, &EventCountdown::OnTimerTick);
}

void EventCountdown::UnsubscribeCountdown() {
    auto* time = frame::TimeManager::Instance();
    if (!time) return;
    time->DeRegisterTimerTickEvent(this, &EventCountdown::OnTimerTick);
    time->DeregisterOnTimerPause(this, &EventCountdown::OnTimerPause);
}

void EventCountdown::OnTimerTick(platform::DateTime now) {
    if (ShowTimeLeft(timerText.Get(), endTime, now)) return;
    // Unsubscribing comes first, so a hook that sets a new endTime and subscribes again keeps its
    // new subscription.
    UnsubscribeCountdown();
    OnCountdownEnd();
}

void EventCountdown::OnTimerPause(bool, platform::TimeSpan) { OnTimerTick(frame::TimeManager::Now()); }

}  // namespace dunmere::liveops::ui
