// The spinning components: Rotate turns an object about its vertical axis (drawn in 2D as its width
// swinging with the angle), Rotator spins it about z after every update, and RotationWithCurve flips an
// hourglass by 180 degrees about z along a curve, cycle after cycle.
#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::frame::ui::anim {

class Rotate : public engine::Component {
public:
    static constexpr float DEGREES_PER_SECOND = 100;
    engine::Vec3 angle{};

protected:
    // Life cycle: Start takes the object's angles and width; Update turns it every frame.
    void Start() override;
    void Update() override;

private:
    float width_ = 1;
};

class Rotator : public engine::Component {
public:
    static constexpr float DEGREES_PER_UNIT = 100;
    // Only the z part turns a 2D object.
    engine::Vec3 direction{0, 0, 1};
    float speed = 1;

protected:
    // Life cycle: LateUpdate every frame, after all updates.
    void LateUpdate() override;
    bool WantsUpdate() const override { return false; }
    bool WantsLateUpdate() const override { return true; }
};

class RotationWithCurve : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::Transform> hourGlassRect;
    engine::motion::AnimationCurve hourglassAnimationCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool isLooping = true;
    float interval = 0.2f;
    float time = 0.8f;
    bool isPlayOnEnable = true;
    bool SimpleRotateCurveAnimation = false;  // each cycle starts from 0 instead of where it is

    void StartHourGlassAnimation();
    // Stops the cycle where it is.
    void StopAnimation();

protected:
    // Life cycle: OnEnable each time it is switched on: back to upright, then the cycle when it plays on enable.
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Cycle();
    engine::RoutineHandle coroutine_;
};

}  // namespace dunmere::frame::ui::anim
