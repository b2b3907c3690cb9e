// PopUpAnimatorAnimation plays an animator state to show a view and another to hide it, and completes
// when the state's clip has run its length (game time).
#pragma once

#include <string>

#include "engine/Routine.hpp"
#include "frame/ui/BaseUiAnimation.hpp"

namespace dunmere::engine::motion {
class Animator;
}

namespace dunmere::frame::ui {

class PopUpAnimatorAnimation : public BaseUiAnimation {
public:
    // --- Scene data ---
    std::string inAnimation = "InAnimation";
    std::string outAnimation = "OutAnimation";
    engine::Ref<engine::motion::Animator> PopUpAnimator;

    // The length of the animator's first clip named `name`; 0 when none is (or there is no animator).
    static float GetAnimatorClipLength(const engine::motion::Animator* animator, const std::string& name);

protected:
    void PlayShow() override;
    void PlayHide() override;

private:
    engine::Routine Play(std::string state, bool showing);
    engine::RoutineHandle coroutine_;
};

}  // namespace dunmere::frame::ui
