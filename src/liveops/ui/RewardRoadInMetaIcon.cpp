/*
 * Keeps the icon's active state and its countdown subscription in step: showing sets the end time
 * before subscribing, and hiding unsubscribes before deactivating.
 */
#include "liveops/ui/RewardRoadInMetaIcon.hpp"

#include "engine/GameObject.hpp"
#include "liveops/RewardRoadEventManager.hpp"

namespace dunmere::liveops::ui {

void RewardRoadInMetaIcon::ShowIcon() {
    // Without a manager, endTime keeps its earlier value.
    if (auto* manager = RewardRoadEventManager::Instance()) endTime = manager->EndTime();
    gameObject().SetActive(true);
    SubscribeCountdown();
}

void RewardRoadInMetaIcon::HideIcon() {
    UnsubscribeCountdown();
    gameObject().SetActive(false);
}

void RewardRoadInMetaIcon::OnIconClick() {
    if (auto* manager = RewardRoadEventManager::Instance()) manager->ShowRewardRoadPlayView(false);
}

}  // namespace dunmere::liveops::ui
