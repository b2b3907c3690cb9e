/*
 * Passes the cycle's end time from the event manager to the countdown before subscribing, and
 * hands a tap back to the manager; without a manager the former end time stays.
 */
#include "liveops/ui/BalloonRiseInMetaIcon.hpp"

#include "engine/GameObject.hpp"
#include "liveops/BalloonRiseEventManager.hpp"

namespace dunmere::liveops::ui {

void BalloonRiseInMetaIcon::ShowIcon() {
    if (auto* manager = BalloonRiseEventManager::Instance()) endTime = manager->EndTime();
    gameObject().SetActive(true);
    SubscribeCountdown();
}

void BalloonRiseInMetaIcon::HideIcon() {
    UnsubscribeCountdown();
    gameObject().SetActive(false);
}

void BalloonRiseInMetaIcon::OnIconClick() {
    if (auto* manager = BalloonRiseEventManager::Instance()) manager->ShowBalloonRiseView(false);
}

}  // namespace dunmere::liveops::ui
