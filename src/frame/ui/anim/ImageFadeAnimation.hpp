// ImageFadeAnimation fades a UI image's alpha between two values along a curve, once or again and again
// with a pause between fades.
#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine::ui {
class Image;
}

namespace dunmere::frame::ui::anim {

class ImageFadeAnimation : public engine::Component {
public:
    // --- Scene data ---
    float fadeSpeed = 1;  // the fade's seconds
    engine::Ref<engine::ui::Image> image;
    engine::Vec2 alphaRange{0, 1};  // start, end
    engine::motion::AnimationCurve curve = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
    bool isLooping = false;
    bool isOnEnable = false;
    float interval = 0;

    void AnimateIn() { Animate(alphaRange.x, alphaRange.y); }
    // Stops a running fade and fades from start to end; a loop goes on with the range's values.
    void Animate(float start, float end);

protected:
    // Life cycle: OnEnable each time it is switched on fades in when isOnEnable.
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Fade(float start, float end);
    engine::RoutineHandle alphaAnimation_;
};

}  // namespace dunmere::frame::ui::anim
