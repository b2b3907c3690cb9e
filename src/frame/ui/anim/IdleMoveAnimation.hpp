// IdleMoveAnimation bobs a picture up and down (and squashes it) along the curves of its shared config,
// starting when it is switched on, after a random pause of up to 2 s when it asks for one.
#pragma once

#include <memory>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::frame::ui::anim {

// Settings shared by many idle animations (a data asset).
struct IdleAnimationConfig {
    float time = 1;
    bool isLooping = true;
    engine::motion::AnimationCurve moveCurve = engine::motion::AnimationCurve::Constant(0, 1, 0);
    engine::motion::AnimationCurve scaleCurveX = engine::motion::AnimationCurve::Constant(0, 1, 1);
    engine::motion::AnimationCurve scaleCurveY = engine::motion::AnimationCurve::Constant(0, 1, 1);
};

class IdleMoveAnimation : public engine::Component {
public:
    static constexpr float MAX_START_DELAY = 2;

    // --- Scene data ---
    engine::Ref<engine::GameObject> SpriteObject;
    float yOffaset = 0;
    std::shared_ptr<const IdleAnimationConfig> config;
    bool isDelayApplicable = false;
    bool isIgnoreScale = false;

    // Takes the picture's resting height and this object's scale (done at creation).
    void Init();
    // Starts the cycle afresh (a running one is stopped first).
    void StartAnimation();
    void StartAnimationWithDelay();
    // Stops the cycle and a pending delay.
    void StopAnimation();

protected:
    // Life cycle: Awake once at creation (Init); OnEnable each time it is switched on starts it.
    void Awake() override { Init(); }
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Cycle();
    engine::Routine Delayed();

    engine::Vec3 startPos_{}, endPosition_{}, scale_{1, 1, 1};
    engine::RoutineHandle coroutine_, delayCoroutine_;
};

}  // namespace dunmere::frame::ui::anim
