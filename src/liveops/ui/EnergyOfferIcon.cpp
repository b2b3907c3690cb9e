/*
 * Ties the icon's visibility to its countdown: Show takes the end time, activates the object and
 * subscribes to the time manager, and Hide undoes this. While subscribed, ticks and resumes pass
 * the current time to WriteCountdown, which the offer popup uses too.
 */
#include "liveops/ui/EnergyOfferIcon.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Extension.hpp"
#include "liveops/EnergyPurchaseHandler.hpp"

namespace dunmere::liveops::ui {
namespace {
// The side panel lays its icons out again, so that one that comes or goes never stands over another.
void RelayoutPanelOf(engine::GameObject& icon) {
    // An icon without a parent, or under one without a layout group, needs no new layout.
    engine::GameObject* panel = icon.parent();
    auto* rect = panel ? engine::ui::RectTransform::Of(*panel) : nullptr;
    if (rect && panel->GetComponent<engine::ui::LayoutGroup>()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}
}  // namespace

void EnergyOfferIcon::WriteCountdown(engine::ui::Text* text, platform::DateTime endTime, platform::DateTime now) {
    if (!text) return;
    const platform::TimeSpan left = endTime.Subtract(now);
    // With 1.5 seconds left the time still shows; at exactly 1 second the ended text replaces it.
    text->SetText(left > platform::TimeSpan::FromSeconds(1) ? frame::Extension::FormatTimerColon(left) : ENDED_TEXT);
}

void EnergyOfferIcon::Show() {
    // Without a handler the endTime already set stays in use.
    if (const auto* handler = EnergyPurchaseHandler::Instance()) endTime = handler->GetOfferEndTime();
    gameObject().SetActive(true);
    // The layout follows the activity change, here and in Hide, so that it works from the new set
    // of active icons.
    RelayoutPanelOf(gameObject());
    if (auto* time = frame::TimeManager::Instance()) {
        time->RegisterOnTimerPause(this, &EnergyOfferIcon::OnTimerPause);
        time->RegisterTimerTickEvent(this, &EnergyOfferIcon::OnTimerTick);
    }
}

void EnergyOfferIcon::Hide() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeregisterOnTimerPause(this, &EnergyOfferIcon::OnTimerPause);
        time->DeRegisterTimerTickEvent(this, &EnergyOfferIcon::OnTimerTick);
    }
    gameObject().SetActive(false);
    RelayoutPanelOf(gameObject());
}

// Covers an icon destroyed while still shown, whose callbacks would otherwise stay registered for
// a dead object.
void EnergyOfferIcon::OnDestroy() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeregisterOnTimerPause(this, &EnergyOfferIcon::OnTimerPause);
        time->DeRegisterTimerTickEvent(this, &EnergyOfferIcon::OnTimerTick);
    }
}

void EnergyOfferIcon::OnTap() {
    if (auto* handler = EnergyPurchaseHandler::Instance()) handler->ShowActiveEnergyOffer();
}

void EnergyOfferIcon::OnTimerTick(platform::DateTime time) { WriteCountdown(timerText.Get(), endTime, time); }

void EnergyOfferIcon::OnTimerPause(bool paused, platform::TimeSpan) {
    // A resume writes the text at once instead of waiting for the next tick; a pause leaves it as
    // it is.
    if (!paused) OnTimerTick(frame::TimeManager::Now());
}

}  // namespace dunmere::liveops::ui
