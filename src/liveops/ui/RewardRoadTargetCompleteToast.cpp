/*
 * Writes the same text to both labels, leaves just the grand or the normal one active, and plays
 * FEEDBACK_STATE, which the animator must have under that name for the toast to appear.
 */
#include "liveops/ui/RewardRoadTargetCompleteToast.hpp"

#include "engine/GameObject.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::liveops::ui {

void RewardRoadTargetCompleteToast::ShowToast(const std::string& text, bool isGrandReward) {
    for (auto* label : {toastText.Get(), grandToastText.Get()})
        if (label) label->SetText(text);
    if (auto* label = toastText.Get()) label->gameObject().SetActive(!isGrandReward);
    if (auto* label = grandToastText.Get()) label->gameObject().SetActive(isGrandReward);
    if (auto* animator = toastAnimator.Get()) animator->Play(FEEDBACK_STATE, 0);
}

}  // namespace dunmere::liveops::ui
