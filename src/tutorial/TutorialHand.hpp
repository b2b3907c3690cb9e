// TutorialHand is the tutorial's pointing hand: a tap loop on a target (two presses, a pause, again) or a
// drag loop from one target to another (fade in with a tap, glide, fade out, again). Targets are followed
// every frame. All motion is timed routines advanced by the frame time; a progress value starts at 0 and
// the motion ends on the first frame it is found at or above 1.
#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "tutorial/UITutorialObject.hpp"

namespace dunmere::engine::ui {
class Image;
}

namespace dunmere::tutorial {

class TutorialView;

class TutorialHand : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Image> spriteRenderer;  // the hand picture; turned for the taps
    engine::Ref<engine::ui::Image> tapPs;           // the tap burst
    float speed = 1;            // drag progress per second
    float handInOutSpeed = 2;   // fade progress per second
    float tapSpeed = 0.6f;      // seconds; one press or release lasts tapSpeed / 3
    engine::motion::AnimationCurve scaleAnimationCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::motion::AnimationCurve moveAnimationCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<TutorialView> view;

    void PlayTapAnimation(ScreenRectSource target, engine::Vec2 offset, engine::Vec2 scale, float rotation);
    void PlayHandMoveAnimation(ScreenRectSource start, ScreenRectSource end, engine::Vec2 offset);
    // Stops every motion and hides the hand.
    void StopAnimation();
    bool IsPlaying() const;

protected:
    void Update() override;
    bool WantsUpdate() const override { return true; }

private:
    engine::Routine TapLoop();
    engine::Routine MoveLoop();
    engine::Routine Turn(float from, float to);
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    void Burst();
    void Place();
    void SetAlpha(float alpha);
    void ResetHand();
    engine::Routine HoldSeconds(double seconds);

    ScreenRectSource start_, end_;
    engine::Vec2 offset_{}, scale_{1, 1};
    float rotation_ = 0;
    float move_ = 0;  // 0..1 between start and end; 0 for a tap
    float burst_ = -1;  // seconds since the last burst; below 0 none shows
    engine::RoutineHandle loop_;
};

}  // namespace dunmere::tutorial
