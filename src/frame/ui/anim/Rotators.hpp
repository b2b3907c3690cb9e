// The spinning components: Rotate turns an object about its vertical axis (drawn in 2D as its width
// swinging with the angle), Rotator spins it about z after every update, RotationWithCurve flips an
// hourglass by 180 degrees about z along a curve, cycle after cycle, and ParticleRotator turns every live
// particle of a system to the rotation of a parent for a while, cycle after cycle.
#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::engine::world2d {
class ParticleSystem;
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

// What the cycling rotators share: the timing of their cycle, and one cycle running at a time, started
// afresh on demand while the object is switched on.
class RotationCycle : public engine::Component {
public:
    // --- Scene data ---
    bool isLooping = true;
    float interval = 0;
    float time = 0.8f;
    bool isPlayOnEnable = true;

    // Stops a running cycle and starts one, on an object that is switched on.
    void StartHourGlassAnimation();

protected:
    // Life cycle: OnEnable each time it is switched on: the cycle when it plays on enable.
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
    void StopCycle();
    virtual bool CanCycle() const { return true; }
    virtual engine::Routine Cycle() = 0;

private:
    engine::RoutineHandle coroutine_;
};

class RotationWithCurve : public RotationCycle {
public:
    // --- Scene data ---
    engine::Ref<engine::Transform> hourGlassRect;
    engine::motion::AnimationCurve hourglassAnimationCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool SimpleRotateCurveAnimation = false;  // each cycle starts from 0 instead of where it is

    RotationWithCurve() { interval = 0.2f; }

    // Stops the cycle where it is.
    void StopAnimation() { StopCycle(); }

protected:
    // Back to upright each time it is switched on, then as every cycle.
    void OnEnable() override;
    bool CanCycle() const override { return bool(hourGlassRect); }
    engine::Routine Cycle() override;
};

class ParticleRotator : public RotationCycle {
public:
    // --- Scene data ---
    engine::Ref<engine::world2d::ParticleSystem> particle;
    engine::Ref<engine::Transform> parentTransform;

protected:
    engine::Routine Cycle() override;
};

}  // namespace dunmere::frame::ui::anim
