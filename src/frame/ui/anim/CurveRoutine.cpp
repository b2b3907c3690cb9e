/*
 * Advances a pose by frame time until its progress reaches 1, and offers a plain wait on the same
 * choice of clock.
 */
#include "frame/ui/anim/CurveRoutine.hpp"

#include "engine/Time.hpp"

namespace dunmere::frame::ui::anim {

engine::Routine CurveRoutine(float duration, Clock clock, std::function<void(float t)> pose) {
    if (duration <= 0) {
        if (pose) pose(1);
        co_return;
    }
    const float rate = 1.f / duration;
    float t = 0;
    while (t < 1) {
        const double dt = clock == Clock::Scaled ? engine::Time::deltaTime : engine::Time::unscaledDeltaTime;
        // With a duration of 0.5 s and frames of 0.2 s the poses get 0.4, 0.8 and 1.2.
        t += rate * float(dt);
        if (pose) pose(t);
        co_await engine::NextFrame{};
    }
}

engine::Routine WaitFor(double seconds, Clock clock) {
    if (seconds <= 0) co_return;
    if (clock == Clock::Scaled)
        co_await engine::WaitSeconds{seconds};
    else
        co_await engine::WaitRealtime{seconds};
}

}  // namespace dunmere::frame::ui::anim
