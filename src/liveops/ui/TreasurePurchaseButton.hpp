// TreasurePurchaseButton locks and unlocks the purchase button of a treasure-hunt card: only the card at
// the head of the chain can be pressed, once per unlock, and it plays its unlock state when it gets there.
#pragma once

#include <string>

#include "engine/Component.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::motion {
class Animator;
}
namespace dunmere::engine::ui {
class Button;
}

namespace dunmere::liveops::ui {

class TreasurePurchaseButton : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::GameObject> _lockGO;
    engine::Ref<engine::motion::Animator> animator;  // none: no idle or unlock motion, the unlock is at once
    std::string idelAnimationID = "Idle";
    std::string unlockAnimationID = "Unlock";
    bool canClick = false;

    // Interactable and unlocked only when `canClick`; a press then locks it until the next unlock.
    void SetCanClick(bool canClick);
    // The unlock state, then clickable after its clip.
    void PlayUnlockAnimation();

protected:
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;

private:
    void OnPress();
};

}  // namespace dunmere::liveops::ui
