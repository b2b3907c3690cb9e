// BalloonRiseInGameIcon is the balloon rise's icon beside the board's order strip: the tokens gathered
// against the next rung's threshold as a bar and a count, that rung's rewards, the countdown, and a marker
// once the rung can be claimed. Flying tokens land on it; a tap opens the event's popup. One is made at
// every board visit while a cycle runs and goes with the board.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "liveops/ui/EventCountdown.hpp"

namespace dunmere::engine {
class GameObject;
class Transform;
}  // namespace dunmere::engine
namespace dunmere::engine::ui {
class Image;
class Text;
}  // namespace dunmere::engine::ui
namespace dunmere::economy::ui {
class RewardView;
}

namespace dunmere::liveops::ui {

class BalloonRiseInGameIcon : public EventCountdown {
public:
    static constexpr const char* STATIC_STATE = "Icon_Static";
    static constexpr const char* WOBBLE_STATE = "Icon_Wobble_Start";

    // --- Scene data ---
    engine::Ref<engine::Transform> tokenTransform;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::ui::Image> progressFillBar;
    engine::Ref<engine::GameObject> goButton;
    std::vector<engine::Ref<economy::ui::RewardView>> rewardViews;
    int oldProgress = 0;

    engine::Transform* TokenTransform() const { return tokenTransform.Get(); }
    const std::string& AnimatorState() const { return animatorState_; }

    void ShowIcon();
    void HideIcon();
    // The next rung's rewards, with "+" before each amount.
    void UpdateRewards();
    // The shown total moves to the event's total over half a second.
    void UpdateView();
    void OnIconClick();

protected:
    void OnCountdownEnd() override { HideIcon(); }

private:
    void SetView();
    void SetState(bool claimable, bool startTutorial);
    engine::Routine CountText(int from, int to, int threshold);
    engine::Routine FillBar(float from, float to, int total, int threshold);
    std::string animatorState_;
};

}  // namespace dunmere::liveops::ui
