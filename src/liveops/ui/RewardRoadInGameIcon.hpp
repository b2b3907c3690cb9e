// RewardRoadInGameIcon is the reward road's icon beside the board's order strip: the current step's reward,
// a bar and "points/target" label that catch up with the points when the tokens land, the countdown to the
// cycle's end and the step-complete toast. It is made anew at each board visit and goes with the board.
#pragma once

#include <functional>

#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "liveops/ui/EventCountdown.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::engine::motion {
class Animator;
}
namespace dunmere::engine::ui {
class ScrollRect;
class Text;
}
namespace dunmere::economy::ui {
class RewardView;
}
namespace dunmere::frame::ui {
class RectFillBar;
}

namespace dunmere::liveops {
struct RewardRoadEventTargetData;
}

namespace dunmere::liveops::ui {

class RewardRoadTargetCompleteToast;

class RewardRoadInGameIcon : public EventCountdown {
public:
    inline static const std::string ON_COMPLETE_STATE = "Core_Icon_OnComplete";
    inline static const std::string WOBBLE_STATE = "Core_Icon_Wobble";
    static constexpr float SCALE_IN_SECONDS = 0.4f;
    static constexpr float COUNT_RATE = 2.f;  // label and bar take 0.5 s
    static constexpr double EMPTY_AFTER_FULL_SECONDS = 0.5;
    static constexpr double END_ACTION_DELAY_SECONDS = 0.2;

    // --- Scene data ---
    engine::Ref<engine::Transform> tokenTransform;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<frame::ui::RectFillBar> rectFillBar;
    engine::Ref<economy::ui::RewardView> targetRewardView;
    engine::Ref<engine::motion::Animator> animator;
    engine::Ref<RewardRoadTargetCompleteToast> toastView;
    bool isIconVisible = false;
    int earnedPoints = 0;  // the points shown last

    engine::Transform* TokenTransform() const { return tokenTransform.Get(); }
    engine::Transform* RewardTransform() const;
    bool IsIconVisible() const { return isIconVisible; }

    // Counts down to the cycle's end and shows the progress of the current step.
    void ShowIcon();
    void HideIcon();
    void SetView();
    // The bar and label count from the points shown to `points` against the step; then the end action.
    void UpdateFillbar(int points, const RewardRoadEventTargetData& step, std::function<void()> endAction);
    // The bar fills to the end of the step (the label to its target); the points shown stay.
    void FillCurrentTargetProgress(const RewardRoadEventTargetData& step, std::function<void()> onAnimationEnd);
    void PlayWobbleAnimation();
    void TargetCompleteToast(const std::string& toastText, bool isGrandReward);
    void OnIconClick();

protected:
    void OnCountdownEnd() override;
    void OnDestroy() override;

private:
    void OnScroll(engine::Vec2 position);
    void Unsubscribe();
    void StartCount(int from, int to, int target, float barEnd, std::function<void()> endAction);
    engine::Routine LabelRoutine(int from, int to, int target);
    engine::Routine BarRoutine(float end);

    engine::Ref<engine::ui::ScrollRect> scroll_;
    engine::RoutineHandle label_, bar_;
    std::function<void()> pendingEnd_;  // the end action of the count under way
};

}  // namespace dunmere::liveops::ui
