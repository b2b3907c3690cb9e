#include "liveops/ui/RewardRoadEventTokenAnimation.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "liveops/RewardRoadEventManager.hpp"
#include "liveops/ui/EventTokenCenterObject.hpp"
#include "liveops/ui/RewardRoadTargetCompleteToast.hpp"

namespace dunmere::liveops::ui {

void RewardRoadEventTokenAnimation::PlayTokenCollectAnimation(const std::string& tokenSprite, int tokenCount, engine::Vec3 startPosition,
                                                              bool isLargeTokenScale, std::function<void()> onAnimationEnd) {
    (void)tokenSprite;
    (void)tokenCount;
    (void)startPosition;
    (void)isLargeTokenScale;
    if (onAnimationEnd) onAnimationEnd();
}

void RewardRoadEventTokenAnimation::PlayTokenCenterAnimation(const std::string& tokenSprite, int tokenValue, engine::Vec3 startPosition,
                                                             std::function<void()> onAnimationEnd) {
    engine::GameObject* made = eventTokenCenterObject ? eventTokenCenterObject->build(gameObject()) : nullptr;
    auto* token = made ? made->GetComponent<EventTokenCenterObject>() : nullptr;
    if (!token) {
        PlayTokenCollectAnimation(tokenSprite, tokenValue, startPosition, true, std::move(onAnimationEnd));
        return;
    }
    token->PlayTokenAnimation(*this, tokenSprite, tokenValue, startPosition, std::move(onAnimationEnd));
}

void RewardRoadEventTokenAnimation::PlayTargetCompleteToastAnimation(engine::Vec3 startPosition, const std::string& toastText,
                                                                     bool isLastTarget, std::function<void()>) {
    auto* toast = toastView.Get();
    if (!toast) return;
    engine::Vec3 at = toast->transform().position();
    at.y = startPosition.y;
    toast->transform().SetPosition(at);
    toast->ShowToast(toastText, isLastTarget);
}

void RewardRoadEventTokenAnimation::CancelFlights() {}

}  // namespace dunmere::liveops::ui
