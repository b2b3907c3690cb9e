// RewardRoadView is the reward road's progress popup: the current step's points and reward, the countdown
// and the list of steps, or "Event Completed!" once every step is paid.
#pragma once

#include "liveops/ui/RewardRoadPopup.hpp"

namespace dunmere::economy::ui {
class RewardView;
}
namespace dunmere::frame::ui {
class RectFillBar;
}

namespace dunmere::liveops::ui {

class RewardRoadView : public RewardRoadPopup {
public:
    inline static const char* COMPLETED_TEXT = "Event Completed!";

    // --- Scene data ---
    engine::Ref<frame::ui::RectFillBar> fillbar;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<economy::ui::RewardView> targetRewardView;

    // Opens on the current progress, scrolled to the current step; the caller's action is not used.
    void Show(std::function<void()> action = {}) override;
    // The current progress and the steps, without opening.
    void SetView();

private:
    void SetCurrentProgressViewData();
};

}  // namespace dunmere::liveops::ui
