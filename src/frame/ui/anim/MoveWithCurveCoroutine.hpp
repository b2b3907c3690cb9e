// MoveWithCurveCoroutine moves an object between two local positions along a curve, after a wait, once
// or cycle after cycle, and rests it at the curve's disable time at the end of each cycle.
#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::frame::ui::anim {

class MoveWithCurveCoroutine : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::Transform> moveObject;
    engine::Vec3 startPos{}, endPos{};
    float speed = 1;  // cycles per second: a move lasts 1 / speed seconds
    float waitTime = 0;
    engine::motion::AnimationCurve moveCurve = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
    bool isOn = true;
    bool isLoopable = true;
    bool playOnEnable = true;
    float disablePos = 1;  // the curve time the object rests at after a cycle

    // Switches it on and starts the cycle afresh.
    void PlayAniamtion();
    // Switches it off and puts the object back at startPos.
    void StopAnimation();

protected:
    // Life cycle: OnEnable each time it is switched on starts the cycle when it plays on enable.
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Cycle();
    void Place(float curveTime);
};

}  // namespace dunmere::frame::ui::anim
