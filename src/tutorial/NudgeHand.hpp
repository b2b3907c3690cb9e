// NudgeHand is the pointing hand of the idle nudges: it fades in over its target, taps four times, fades
// out, rests a second and starts again until it is stopped.
#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::engine::ui {
class Image;
}

namespace dunmere::tutorial {

class NudgeHand : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::Transform> handObject;   // the animated part (faded, scaled, tilted)
    engine::Ref<engine::ui::Image> spriteRenderer;  // the hand picture; its transform tilts for the taps
    float handInOutSpeed = 3;                    // progress per second of fading in and out
    float tapSpeed = 0.6f;                       // seconds of three tap movements
    engine::motion::AnimationCurve scaleAnimationCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // Shows the hand at a world position with a local scale and a world rotation (z, degrees), and taps
    // until stopped.
    void PlayTapAnimation(engine::Vec3 position, engine::Vec3 scale, engine::Vec3 rotation);
    // Stops the animation and hides the hand.
    void StopAnimation();
    bool IsShown() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine TapLoop();
    engine::Routine Progress(float perSecond, std::function<void(float)> pose);
    void SetAlpha(float alpha);
    void SetTilt(float degrees);
    void SetHandScale(float scale);

    engine::RoutineHandle animation_;
};

}  // namespace dunmere::tutorial
