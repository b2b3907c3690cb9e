/*
 * Passes each request for a reward effect on to the animation component that plays it, choosing by
 * currency and by whether the start or target lies in the UI or in the world. It keeps no state of
 * its own about running effects; a component that is not set simply means that its effect is not
 * played. The top bar takes the currency animations from here to register its landing callbacks
 * and to ask whether a flight is in the air. The chest tooltip is placed, filled and hidden
 * through this view as well.
 */
#include "economy/ui/VFXViewRevamp.hpp"

#include "economy/RewardKinds.hpp"
#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "economy/ui/MaterialItemAnimation.hpp"
#include "economy/ui/RewardItemAnimation.hpp"
#include "economy/ui/RewardStackAnimation.hpp"
#include "economy/ui/RewardToastAnimation.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/util/Constants.hpp"

namespace dunmere::economy::ui {

// These accessors return null when the scene has no such animation, so callers must check, as the
// top bar does.
CurrencyAnimationRevamp* VFXViewRevamp::CoinAnimation() const { return coinAnimation.Get(); }
CurrencyAnimationRevamp* VFXViewRevamp::GemsAnimation() const { return gemsAnimation.Get(); }
CurrencyAnimationRevamp* VFXViewRevamp::EnergyAnimation() const { return energyAnimation.Get(); }
CurrencyAnimationRevamp* VFXViewRevamp::XpAnimation() const { return xpAnimation.Get(); }
ui::MaterialItemAnimation* VFXViewRevamp::MaterialItemAnimation() const { return materialItemAnimation.Get(); }

CurrencyAnimationRevamp* VFXViewRevamp::AnimationOf(int currencyId) const {
    using frame::CurrencyConstants;
    if (currencyId == CurrencyConstants::XP_ID) return xpAnimation.Get();
    if (currencyId == CurrencyConstants::ENERGY_ID) return energyAnimation.Get();
    if (currencyId == CurrencyConstants::COIN_ID) return coinAnimation.Get();
    if (currencyId == CurrencyConstants::GEMS_ID) return gemsAnimation.Get();
    // Any other currency has no flight, and PlayCurrencyAnimation then returns without playing
    // anything.
    return nullptr;
}

void VFXViewRevamp::PlayCurrencyAnimation(const CurrencyRewardData& currencyRewardData, engine::Vec3 position,
                                          bool isUItoUIAnimation) {
    CurrencyAnimationRevamp* animation = AnimationOf(currencyRewardData.currencyId);
    if (!animation) return;
    // The flag says what kind of position was given: a point in the UI or a point in the world.
    // The wrong choice would start the icons from the wrong place on the screen.
    if (isUItoUIAnimation)
        animation->PlayUIAnimation(position, currencyRewardData.quantity, true);
    else
        animation->PlayWorldAnimation(position, currencyRewardData.quantity, true);
}

void VFXViewRevamp::PlayReverseCurrencyAnimation(const CurrencyRewardData& currencyRewardData, engine::Transform& target,
                                                 bool isUItoUIAnimation, bool /*setClamp*/) {
    CurrencyReverseAnimationRevamp* animation = coinReverseAnimation.Get();
    // Only coins have a reverse flight; a payment in another currency shows nothing.
    if (!animation || currencyRewardData.currencyId != frame::CurrencyConstants::COIN_ID) return;
    // Always the 1-to-6 clamp: a large payment is a handful of coins, not hundreds.
    if (isUItoUIAnimation) {
        animation->PlayUIAnimation(target, currencyRewardData.quantity, true);
        return;
    }
    // A target in the world (a building in the town): the coins fly to where it is seen on the screen.
    engine::Vec3 viewport;
    engine::ui::RectTransform* pin = animation->startPos.Get();
    const engine::Transform* counter = animation->endPos.Get();
    // If the target has no place in the viewport, nothing is played and the pin stays where it
    // was.
    if (!pin || !counter || !WorldToViewport(target.position(), viewport)) return;
    // The pin is the animation's own startPos, moved over the building to give the flight a UI
    // point to end on. This must come before the play call. The target's position is read just
    // once, so the pin does not follow a later move of the camera.
    PinAtViewport(*pin, viewport);
    // The ends are swapped on purpose: endPos is the counter the coins leave, and the moved
    // startPos is where they land. The call names the base class to get its version, which takes
    // both ends and the sprite.
    animation->RewardItemAnimation::PlayUIAnimation(*counter, *pin, animation->coinSprite, currencyRewardData.quantity, true);
}

void VFXViewRevamp::PlayItemAnimation(const ItemRewardData& rewardData, const engine::Transform& start, engine::Transform& target,
                                      bool isUItoUIAnimation) {
    RewardItemAnimation* animation = rewardAnimation.Get();
    if (!animation) return;
    // In the UI both ends are passed as transforms; in the world the start is passed as its
    // position at this moment.
    if (isUItoUIAnimation)
        animation->PlayUIAnimation(start, target, rewardData.Sprite(), rewardData.Quantity(), true);
    else
        animation->PlayWorldAnimation(start.position(), target, rewardData.Sprite(), rewardData.Quantity(), true);
}

void VFXViewRevamp::PlayRewardStackAnimation(const ItemRewardData& itemRewardData, const engine::Transform* itemTransform) {
    RewardStackAnimation* animation = rewardStackAnimation.Get();
    if (!animation) return;
    // Without an item to start from, the stack starts at this view's own position.
    const engine::Vec3 start = itemTransform ? itemTransform->position() : transform().position();
    animation->PlayRewardAnimation(itemRewardData.Sprite(), start);
}

void VFXViewRevamp::PlayRewardToastAnimation(const std::string& sprite, int value, engine::Vec3 startPosition) {
    if (auto* animation = rewardToastAnimation.Get()) animation->PlayAnimation(sprite, value, startPosition);
}

EventTokenBurst VFXViewRevamp::PlayTokenCollectAnimation(const std::string& tokenSprite, int tokenValue,
                                                         engine::Vec3 startPosition,
                                                         const std::function<engine::Vec3()>& endPosition,
                                                         bool isLargeTokenScale, std::function<void()> onAnimationEnd) {
    // An inactive view plays no burst, but the end callback still runs, so a caller that waits for
    // it can go on. It runs before this function returns, so it must not rely on the returned
    // burst.
    if (!gameObject().activeInHierarchy()) {
        if (onAnimationEnd) onAnimationEnd();
        return {};
    }
    return EventTokenBurst::Play(gameObject(), balloonTokenCollectObject, tokenSprite, tokenValue, startPosition, endPosition,
                                 isLargeTokenScale, std::move(onAnimationEnd));
}

// Callers share one tooltip, so a new request moves and refills the one that may still be open for
// another reward.
void VFXViewRevamp::ShowChestInfo(const BaseReward& baseReward, engine::Vec3 infoPosition, ArrowType arrowType) {
    ChestRewardInfoView* tooltip = chestRewardInfoView.Get();
    if (!tooltip) return;
    // Placed before it is filled, because SetRewardUI may show it, and it should come up already
    // in its new place.
    tooltip->SetPosition(infoPosition);
    tooltip->SetRewardUI(baseReward, arrowType);
}

void VFXViewRevamp::HideChestInfo() {
    // Hide is called only while the tooltip's object is switched on, so this may be called at any
    // time, even if no tooltip was opened.
    if (auto* tooltip = chestRewardInfoView.Get(); tooltip && tooltip->gameObject().activeSelf()) tooltip->Hide();
}

}  // namespace dunmere::economy::ui
