/*
 * Turns objects either by a step per frame, scaled by the frame time, or by a routine that
 * RotationCycle starts and its subclasses write. The base class holds the single handle, so
 * starting again replaces the running cycle. Each cycle turns, pauses for interval and asks
 * Repeats whether to go on.
 */
#include "frame/ui/anim/Rotators.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/ParticleSystem.hpp"
#include "frame/ui/anim/CurveRoutine.hpp"

namespace dunmere::frame::ui::anim {

void Rotate::Start() {
    angle = {0, 0, transform().localRotation};
    width_ = transform().localScale.x;
}

void Rotate::Update() {
    angle.y += DEGREES_PER_SECOND * float(engine::Time::deltaTime);
    transform().localRotation = angle.z;
    // The cosine fakes the depth: at 60 degrees the width is half, at 90 zero, and at 180 it is
    // negative, which mirrors the picture.
    transform().localScale.x = width_ * std::cos(angle.y * std::numbers::pi_v<float> / 180);
}

void Rotator::LateUpdate() {
    transform().localRotation += direction.z * speed * float(engine::Time::deltaTime) * DEGREES_PER_UNIT;
}

void RotationCycle::OnEnable() {
    if (isPlayOnEnable) StartHourGlassAnimation();
}

void RotationCycle::StartHourGlassAnimation() {
    // The old cycle ends even when the checks below keep a new one from starting.
    StopCycle();
    if (!gameObject().activeInHierarchy() || !CanCycle()) return;
    coroutine_ = StartRoutine(Cycle());
}

void RotationCycle::StopCycle() { StopRoutine(coroutine_); }

void RotationWithCurve::OnEnable() {
    // This must come before the base call, because Cycle takes its angles from the rotation it
    // finds.
    if (auto* glass = hourGlassRect.Get()) glass->localRotation = 0;
    RotationCycle::OnEnable();
}

engine::Routine RotationWithCurve::Cycle() {
    do {
        engine::Transform* glass = hourGlassRect.Get();
        if (!glass) co_return;
        // Without SimpleRotateCurveAnimation, a glass at 0 turns to 180 and the next cycle takes
        // it from there to 360.
        const float to = glass->localRotation + 180;
        const float from = SimpleRotateCurveAnimation ? 0.f : glass->localRotation;
        engine::Ref<engine::Transform> target(glass);
        std::function<void(float)> pose = [this, target, from, to](float t) {
            // The glass is looked up again on every step, since it may be destroyed while the
            // routine waits.
            if (auto* g = target.Get()) g->localRotation = engine::Lerp(from, to, hourglassAnimationCurve.Evaluate(t));
        };
        co_await CurveRoutine(time, Clock::Scaled, std::move(pose));
        co_await WaitFor(interval, Clock::Scaled);
    } while (Repeats(isLooping, time));
}

engine::Routine ParticleRotator::Cycle() {
    do {
        for (double elapsed = 0; elapsed < time; elapsed += engine::Time::deltaTime) {
            engine::world2d::ParticleSystem* system = particle.Get();
            const engine::Transform* parent = parentTransform.Get();
            if (system && parent) {
                // The parent's world rotation, brought into 0 to 360 degrees.
                float degrees = std::fmod(parent->rotation(), 360.f);
                // fmod keeps the sign of its input: -450 gives -90, which becomes 270 here.
                if (degrees < 0) degrees += 360;
                std::vector<float> rotations = system->GetParticleRotations();
                std::fill(rotations.begin(), rotations.end(), degrees);
                system->SetParticleRotations(rotations);
            }
            co_await engine::NextFrame{};
        }
        co_await WaitFor(interval, Clock::Scaled);
    } while (Repeats(isLooping, time));
}

}  // namespace dunmere::frame::ui::anim
