// RewardRoadTargetCompleteToast is the toast that names a completed step of the reward road, with its own
// look for the road's last (grand) step.
#pragma once

#include <string>

#include "engine/Component.hpp"

namespace dunmere::engine::motion {
class Animator;
}
namespace dunmere::engine::ui {
class Text;
}

namespace dunmere::liveops::ui {

class RewardRoadTargetCompleteToast : public engine::Component {
public:
    inline static const std::string FEEDBACK_STATE = "Pemma_Feedback";

    // --- Scene data ---
    engine::Ref<engine::ui::Text> toastText;
    engine::Ref<engine::ui::Text> grandToastText;
    engine::Ref<engine::motion::Animator> toastAnimator;

    void ShowToast(const std::string& text, bool isGrandReward);

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::liveops::ui
