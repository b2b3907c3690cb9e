#include "liveops/ui/RewardRoadInMetaIcon.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frame/TimeManager.hpp"
#include "liveops/RewardRoadEventManager.hpp"
#include "liveops/ui/RewardRoadCountdown.hpp"

namespace dunmere::liveops::ui {

void RewardRoadInMetaIcon::ShowIcon() {
    Unsubscribe();
    if (auto* manager = RewardRoadEventManager::Instance()) endTime = manager->EndTime();
    gameObject().SetActive(true);
    if (auto* time = frame::TimeManager::Instance()) {
        time->RegisterOnTimerPause(this, &RewardRoadInMetaIcon::OnTimerPause);
        time->RegisterTimerTickEvent(this, &RewardRoadInMetaIcon::OnTimerTick);
    }
}

void RewardRoadInMetaIcon::HideIcon() {
    Unsubscribe();
    gameObject().SetActive(false);
}

void RewardRoadInMetaIcon::OnIconClick() {
    if (auto* manager = RewardRoadEventManager::Instance()) manager->ShowRewardRoadPlayView(false);
}

void RewardRoadInMetaIcon::OnTimerTick(platform::DateTime now) {
    if (!RewardRoadCountdown::Show(timerText.Get(), endTime, now)) HideIcon();
}

void RewardRoadInMetaIcon::OnTimerPause(bool, platform::TimeSpan) { OnTimerTick(frame::TimeManager::Now()); }

void RewardRoadInMetaIcon::Unsubscribe() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, &RewardRoadInMetaIcon::OnTimerTick);
        time->DeregisterOnTimerPause(this, &RewardRoadInMetaIcon::OnTimerPause);
    }
}

}  // namespace dunmere::liveops::ui
