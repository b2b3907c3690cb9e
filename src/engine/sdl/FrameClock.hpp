// FrameClock turns the monotonic clock into frame steps for the windowed frame loop. It measures how long
// the game was suspended, and never hands that span (or any other long stall) to the game as one step.
// FramePacer says how long the loop waits between frames.
#pragma once

#include <algorithm>

namespace dunmere::engine::sdl {

// Seconds on CLOCK_BOOTTIME: monotonic, and it keeps counting while the device sleeps.
double MonotonicSeconds();

class FrameClock {
public:
    // The longest step a frame gets; a longer gap (a stall, a debugger, a resume) is cut to this.
    static constexpr double MaxStep = 0.1;

    explicit FrameClock(double now) : last_(now) {}
    // The step of the frame starting now.
    double Tick(double now);
    // The loop slept this long on purpose (nothing was due): the next step may be that much longer, so
    // the timers the loop slept for are due when it wakes.
    void Slept(double seconds) { slept_ = std::max(0.0, seconds); }
    void Suspend(double now);
    // Returns the suspended span in seconds; the next Tick counts from now.
    double Resume(double now);
    bool suspended() const { return suspended_; }

private:
    double last_;
    double slept_ = 0;
    double suspendedAt_ = 0;
    bool suspended_ = false;
};

// FramePacer keeps the frame loop at the engine's target frame rate (Time::targetFrameRate), read at each
// frame, so a change of the rate paces the very next frame.
class FramePacer {
public:
    explicit FramePacer(double now) : deadline_(now) {}
    // Seconds to wait, from now, until the next frame is due. A loop that has fallen more than a frame
    // behind starts counting from now instead of rushing frames to catch up.
    double Wait(double now);
    // The next frame counts from now (after a suspension).
    void Restart(double now) { deadline_ = now; }

private:
    double deadline_;
};

}  // namespace dunmere::engine::sdl
