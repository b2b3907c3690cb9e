/*
 * Computes frame steps and waits from clock readings that the caller passes in, so only
 * MonotonicSeconds touches the system clock.
 */
#include "engine/sdl/FrameClock.hpp"

#include <time.h>

#include <algorithm>

#include "engine/Time.hpp"

namespace dunmere::engine::sdl {

double MonotonicSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double FrameClock::Tick(double now) {
    // A gap of 0.35 s gives a step of 0.1, but after Slept(0.3) the limit is 0.4 and all 0.35
    // passes.
    const double step = std::clamp(now - last_, 0.0, MaxStep + slept_);
    last_ = now;
    slept_ = 0;
    return step;
}

void FrameClock::Suspend(double now) {
    if (suspended_) return;
    suspended_ = true;
    suspendedAt_ = now;
}

double FrameClock::Resume(double now) {
    if (!suspended_) return 0;
    suspended_ = false;
    last_ = now;
    slept_ = 0;
    return std::max(0.0, now - suspendedAt_);
}

double FramePacer::Wait(double now) {
    const double period = Time::TargetFramePeriod();
    deadline_ += period;
    // With a period of 0.02 and now at 10, a deadline of 9.97 is reset to 10, while 9.99 is kept
    // and the lost time is made up.
    if (deadline_ < now - period) deadline_ = now;
    return std::max(0.0, deadline_ - now);
}

}  // namespace dunmere::engine::sdl
