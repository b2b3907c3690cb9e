// CommonTaskCompleteFeedback is the card that tells the player a task is done: it flies out of the daily
// task icon (in the town, from just above its rest place), shows the task's name, its target as a finished
// fraction and its reward, hands the reward's picture to where the reward went (the currency's own flight,
// the board's reward stack or the home screen's play button, or the chest popup queue), then flies back and
// hides. The reward has been paid before the card starts: the card only shows it.
//
// Every wait, tween and flight of a card belongs to the card, so a card destroyed mid-way (its five seconds
// are up, or the world goes) leaves nothing behind that could run later. Targets on the board screen are
// held by handle and looked up when they are needed: leaving the board mid-flight skips their steps.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "economy/BaseReward.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "engine/motion/Animator.hpp"
#include "frame/SFXType.hpp"

namespace dunmere::engine {
class GameObject;
class Transform;
}
namespace dunmere::engine::ui {
class Image;
class Text;
}
namespace dunmere::orders {
struct GameTaskData;
}

namespace dunmere::orders::ui {

class CommonTaskCompleteFeedback : public engine::Component {
public:
    using Curve = engine::motion::AnimationCurve;
    // The waits of the sequence, in seconds.
    inline static constexpr float KIND_WAIT = 0.2f;
    inline static constexpr float CURRENCY_FLY_OUT_WAIT = 1.5f;
    inline static constexpr float OTHER_FLY_OUT_WAIT = 0.5f;
    inline static constexpr float DELIVERY_WAIT = 1.f;
    inline static constexpr float COUNT_FADE_SECONDS = 0.3f;
    inline static constexpr float FLIGHT_RATE = 2.f;  // the flight's t per second: half a second
    inline static constexpr float RESET_WAIT = 0.5f;
    // In the town the card rises into its place from this far below it.
    inline static constexpr float TOWN_RISE = 1.f;

    // --- Scene data ---
    engine::Ref<engine::ui::Image> RewardImage;
    engine::Ref<engine::ui::Image> RewardImageCompleted;  // the picture that flies to the reward's place
    engine::Ref<engine::ui::Text> taskName, taskNameCompleted;
    engine::Ref<engine::ui::Text> taskTargetValue;
    engine::Ref<engine::ui::Text> rewardCount, rewardCountCompleted;
    float speed = 10;  // seconds of the fly-in and of the fly-out
    engine::Ref<engine::Transform> mid1;  // the flight curve's control point
    engine::Ref<engine::motion::Animator> animator;
    std::string animationName;  // the completed look
    Curve moveCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve scaleCurve = Curve::Linear(0, 0, 1, 1);
    frame::SFXType sFXType = frame::SFXType::DailyTaskComplete;

    // --- State ---
    economy::RewardPtr taskReward;
    engine::Vec3 defaultPos{};       // where the card stood when it woke: the rest place of its flights
    engine::Vec3 defaultPosition{};  // where the card stood when it was started; restored at the end
    std::function<void()> onComplete;

    // Fills the card from the task and plays it; `action` runs when the card has flown back.
    void PlayFeedbackAnimation(const GameTaskData& gameTaskData, std::function<void()> action);
    void PlayClaimSound();
    // Back to where it was started, hidden.
    void ResetObject();

    // Where the card flies in from and back to: the daily task icon while the board is shown, else just
    // below the card's rest place.
    engine::Vec3 FlyInStart() const;
    // Which step of its sequence the card has reached (tests and the benchmark read it).
    enum class Stage { Idle, FlyingIn, Delivering, FlyingOut, Done };
    Stage stage() const { return stage_; }

protected:
    // First activation: the rest place is where the card was put before it was started.
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Sequence();
    // Moves the card from one place to another over `speed` seconds while it grows in or shrinks away.
    engine::Routine Move(engine::Vec3 from, engine::Vec3 to, bool grow);
    engine::Routine Deliver(bool toBoard);
    // The picture along the curve through mid1 to the target; whether it arrived (the target may go).
    engine::Routine Flight(engine::Ref<engine::Transform> target, bool* arrived);
    void FadeCounts(float alpha);

    Stage stage_ = Stage::Idle;
    bool boardShown_ = false;  // the board was shown when the card started
    engine::Vec3 flyInStart_{};
    engine::RoutineHandle sequence_;
};

}  // namespace dunmere::orders::ui
