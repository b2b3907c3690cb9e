/*
 * Keeps a button's interactable flag, lock overlay and idle motion in line with canClick.
 * PlayUnlockAnimation ends in SetCanClick(true), at once or after the clip, and a press goes
 * through OnPress.
 */
#include "liveops/ui/TreasurePurchaseButton.hpp"

#include "engine/GameObject.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "frame/util/CoroutineRunner.hpp"

namespace dunmere::liveops::ui {

void TreasurePurchaseButton::SetCanClick(bool value) {
    canClick = value;
    auto* pressed = button.Get();
    if (pressed) {
        pressed->interactable = canClick;
        // Registered by owner and method, so the listener is there once however often the card unlocks.
        pressed->onClick.Register(this, &TreasurePurchaseButton::OnPress);
    }
    if (auto* lock = _lockGO.Get()) lock->SetActive(!canClick);
    // Idle is played only on an active object; a button unlocked while hidden gets it from
    // OnEnable.
    if (auto* motion = animator.Get(); motion && canClick && gameObject().activeInHierarchy()) motion->Play(idelAnimationID);
}

void TreasurePurchaseButton::PlayUnlockAnimation() {
    auto* motion = animator.Get();
    if (motion) motion->Play(unlockAnimationID);
    const float length = frame::CoroutineRunner::GetAnimatorClipLength(motion, unlockAnimationID);
    if (length <= 0) return SetCanClick(true);
    engine::Ref<TreasurePurchaseButton> self(this);
    StartRoutine(frame::CoroutineRunner::WaitTime(length, [self] {
        if (auto* b = self.Get()) b->SetCanClick(true);
    }));
}

void TreasurePurchaseButton::OnEnable() {
    if (auto* motion = animator.Get(); motion && canClick) motion->Play(idelAnimationID);
}

void TreasurePurchaseButton::OnPress() {
    // Only the interactable flag drops: canClick stays true and the lock overlay stays hidden
    // until the next SetCanClick.
    if (auto* pressed = button.Get()) pressed->interactable = false;
}

}  // namespace dunmere::liveops::ui
