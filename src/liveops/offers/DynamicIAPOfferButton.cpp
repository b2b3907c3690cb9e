/*
 * Runs the countdown between Show, which subscribes to the tick and the pause event, and Hide or
 * destruction, which both unsubscribe. The tick compares the clock with the end time taken in Show
 * and calls Hide itself when the window is over.
 */
#include "liveops/offers/DynamicIAPOfferButton.hpp"

#include "engine/GameObject.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Extension.hpp"
#include "liveops/offers/IAPOfferManager.hpp"

namespace dunmere::liveops::offers {

void DynamicIAPOfferButton::Show() {
    // Read before subscribing, because OnTimerTick measures against it.
    if (auto* offers = IAPOfferManager::Instance()) endTime = offers->GetEndTime(offerId);
    gameObject().SetActive(true);
    if (auto* time = frame::TimeManager::Instance()) {
        time->RegisterOnTimerPause(this, &DynamicIAPOfferButton::OnTimerPause);
        time->RegisterTimerTickEvent(this, &DynamicIAPOfferButton::OnTimerTick);
    }
}

void DynamicIAPOfferButton::Hide() {
    Unsubscribe();
    gameObject().SetActive(false);
}

void DynamicIAPOfferButton::OnButtonClick() {
    if (auto* offers = IAPOfferManager::Instance()) offers->ShowIAPOffer(offerId);
}

void DynamicIAPOfferButton::OnTimerTick(platform::DateTime time) {
    const platform::TimeSpan remaining = endTime - time;
    // At exactly one second left the offer already counts as ended; at 1.5 seconds the countdown
    // is still shown.
    if (remaining > platform::TimeSpan::FromSeconds(1)) {
        if (auto* text = timerText.Get()) text->SetText(frame::Extension::FormatTimerColon(remaining));
        return;
    }
    if (auto* text = timerText.Get()) text->SetText(OFFER_ENDED);
    Hide();
}

void DynamicIAPOfferButton::OnTimerPause(bool paused, platform::TimeSpan) {
    // A resume checks at once, so a window that ended during the pause does not wait for the next
    // tick.
    if (!paused) OnTimerTick(frame::TimeManager::Now());
}

void DynamicIAPOfferButton::Unsubscribe() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, &DynamicIAPOfferButton::OnTimerTick);
        time->DeregisterOnTimerPause(this, &DynamicIAPOfferButton::OnTimerPause);
    }
}

void DynamicIAPOfferButton::OnDestroy() { Unsubscribe(); }

}  // namespace dunmere::liveops::offers
