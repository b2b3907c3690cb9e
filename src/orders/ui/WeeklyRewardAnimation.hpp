// WeeklyRewardAnimation is the weekly track's progress toast: shown beside the daily task icon (in the
// town, above its own place) when a completed daily task adds weekly points, it counts the milestone's
// "{0}/{1}" and bar up from the old points to the new, and when the milestone is reached it hands the
// milestone's reward to where it went (the currency's flight, the board's reward stack or the home
// screen's play button), then slides out.
//
// The toast is one object: a second toast while one plays restarts the texts and the place, and the
// earlier steps run to their end. The component stays on while the toast object it shows comes and goes,
// so it holds the weekly track's toast seam for as long as it lives; every step is its own routine, so
// nothing of it outlives it, and targets on the board screen are held by handle, so leaving the board
// mid-way skips their steps.
#pragma once

#include <functional>

#include "economy/BaseReward.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class GameObject;
class Transform;
}
namespace dunmere::engine::motion {
class Animator;
}
namespace dunmere::engine::ui {
class Text;
}
namespace dunmere::economy::ui {
class ChestRewardView;
}
namespace dunmere::frame::ui {
class RectFillBar;
}
namespace dunmere::orders {
struct WeeklyTask;
}

namespace dunmere::orders::ui {

class WeeklyRewardAnimation : public engine::Component {
public:
    using Curve = engine::motion::AnimationCurve;
    inline static constexpr const char* IN_STATE = "bar_In";
    inline static constexpr const char* CLAIM_STATE = "bar_RewardClaim";
    inline static constexpr const char* OUT_STATE = "bar_Out";
    inline static constexpr float COUNT_WAIT = 0.5f;
    inline static constexpr float COUNT_RATE = 2.f;  // t per second of the count-up and the flight
    inline static constexpr float SHORT_HIDE_WAIT = 2.f;
    inline static constexpr float CLAIM_WAIT = 0.6f;
    inline static constexpr float DELIVERY_WAIT = 1.f;
    inline static constexpr float TOWN_RISE = 2.f;

    // --- Scene data ---
    engine::Ref<engine::GameObject> toast;  // what is shown and moved; switched off between toasts
    engine::Vec2 OffsetXY{0.4f, -0.25f};  // from the daily task icon
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<frame::ui::RectFillBar> fillBar;
    engine::Ref<economy::ui::ChestRewardView> chestRewardView;  // its picture is what flies
    engine::Ref<engine::motion::Animator> animator;
    Curve moveCurve = Curve::EaseInOut(0, 0, 1, 1);

    // --- State ---
    economy::RewardPtr reward;
    engine::Vec3 defaultPos{};
    std::function<void()> onComplete;

    // Plays the toast from `oldProgress` to the week's points now, towards the milestone.
    void SetView(int oldProgress, const WeeklyTask& milestone);
    // Slides out and switches off once the slide has played.
    void Hide();

    // How far the count-up has gone (0..1) and whether the reward has reached its place (tests, benchmark).
    float CountProgress() const { return countT_; }
    bool RewardDelivered() const { return delivered_; }

protected:
    // Takes the weekly track's toast seam.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine TakeToastSeam();
    engine::Routine CountUp(int oldProgress, int newProgress, int target);
    engine::Routine HideLater(float seconds);
    engine::Routine PlayReward(economy::RewardPtr reward, bool toBoard);
    engine::Routine SwitchOffAfter(float seconds);
    void Finish();

    bool defaultTaken_ = false;
    float countT_ = 0;
    bool delivered_ = false;
};

}  // namespace dunmere::orders::ui
