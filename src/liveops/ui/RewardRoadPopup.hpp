// RewardRoadPopup is what the reward road's two popups share: the countdown to the cycle's end, which
// closes the popup once the cycle is over, the list of steps with its scroll to the current step, and the
// info button's popup.
#pragma once

#include <string>
#include <vector>

#include "frame/ui/BaseView.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine::ui {
class Text;
}
namespace dunmere::frame::ui {
class ScrollRectEnsureVisible;
}

namespace dunmere::liveops::ui {

class RewardRoadSlotView;

class RewardRoadPopup : public frame::ui::BaseView {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<frame::ui::ScrollRectEnsureVisible> scrollRect;
    std::vector<engine::Ref<RewardRoadSlotView>> rewardSlotViews;
    platform::DateTime endTime;

    void OnEventInfoClick();
    void OnCloseClick();

protected:
    // Copies the cycle's end and starts counting down to it.
    void StartCountdown();
    void StopCountdown();
    void SetAllRewardProgressViewData();
    void SetScrollView();
    void OnViewHideDone() override;
    void OnViewDestroy() override { StopCountdown(); }

private:
    void OnTimerTick(platform::DateTime now);
    void OnTimerPause(bool isPause, platform::TimeSpan pausedFor);
};

}  // namespace dunmere::liveops::ui
