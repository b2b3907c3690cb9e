// ScaleWithCurve scales a picture along its curves (absolute scales), after a delay, once or again after
// each pause; it can also run backwards once and then call an action.
#pragma once

#include <functional>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::frame::ui::anim {

class ScaleWithCurve : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::GameObject> SpriteObject;  // its own object when left empty
    float time = 1;
    float interval = 0;
    bool isLooping = false;
    bool isPlayOnEnable = false;
    bool canScaleZ = false;
    float delay = 0;
    engine::motion::AnimationCurve scaleCurveX = engine::motion::AnimationCurve::Constant(0, 1, 1);
    engine::motion::AnimationCurve scaleCurveY = engine::motion::AnimationCurve::Constant(0, 1, 1);
    engine::motion::AnimationCurve scaleCurveZ = engine::motion::AnimationCurve::Constant(0, 1, 1);

    void StartAnimation();
    // From curve time 1 down to 0, then the pause, then the action (once).
    void StartReversAnimation(std::function<void()> action);
    void StopAnimation();

protected:
    // Life cycle: Awake at creation takes the picture and its scale; OnEnable plays when asked to.
    void Awake() override;
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Forward();
    engine::Routine Reverse(std::function<void()> action);
    void Pose(float t);

    engine::Vec3 scale_{1, 1, 1};
    engine::RoutineHandle coroutine_;
};

}  // namespace dunmere::frame::ui::anim
