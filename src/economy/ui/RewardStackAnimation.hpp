// RewardStackAnimation flies the picture of a board item reward from where it was won into the board
// screen's reward-stack button: the button pops in first when it was hidden, a trail of sparkles follows
// the picture, and on arrival a burst of sparkles goes off, the button shows its new top item and shakes.
// A flight started while another is in the air takes its place; a flight cut short (its object switched
// off) still refreshes the button.
#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine::ui {
class Image;
}

namespace dunmere::economy::ui {

class FlightParticles;

class RewardStackAnimation : public engine::Component {
public:
    static constexpr float SHAKE_SECONDS = 0.5f, SHAKE_STRENGTH = 0.2f;
    static constexpr int SHAKE_VIBRATO = 10;
    static constexpr float SHAKE_RANDOMNESS = 90;

    // --- Scene data ---
    engine::Ref<engine::ui::Image> rewardImage;  // the picture that flies, a child of this object
    float speed = 0.5f;                           // the flight's duration in seconds
    engine::Ref<FlightParticles> trailPS;         // follows the picture
    engine::Ref<FlightParticles> blastPS;         // goes off where it arrives
    engine::Vec3 mid1Offset{1.5f, 1.5f, 0};       // the control point, from the middle of the flight
    engine::motion::AnimationCurve moveCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void PlayRewardAnimation(const std::string& sprite, engine::Vec3 start);
    bool IsFlying() const { return flying_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Arrive();
    void ResetObject();

    bool flying_ = false;
    float t_ = 0;
    engine::Vec3 start_{}, mid_{};
};

}  // namespace dunmere::economy::ui
