// Time holds the frame clock of the running World: scaled and unscaled frame steps, the time scale,
// the times since start-up, and the frame rate the loop is paced to. The World writes the clock once at
// the beginning of every frame.
#pragma once

#include <cstdint>

namespace dunmere::engine {

struct Time {
    static inline double deltaTime = 0;          // scaled step of this frame, seconds
    static inline double unscaledDeltaTime = 0;  // real step of this frame, seconds
    static inline double timeScale = 1;
    static inline double time = 0;               // scaled seconds since the World started
    static inline double unscaledTime = 0;       // unscaled seconds since the World started
    static inline double realtimeSinceStartup = 0;
    static inline int64_t frameCount = 0;

    // Frames per second that the back ends pace the frame loop to; the game sets it from its device
    // settings. Below 1 means the default.
    static constexpr int DefaultFrameRate = 60;
    static inline int targetFrameRate = DefaultFrameRate;
    // Seconds one frame lasts at the target frame rate.
    static double TargetFramePeriod() { return 1.0 / (targetFrameRate >= 1 ? targetFrameRate : DefaultFrameRate); }

    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0;
        timeScale = 1;
        frameCount = 0;
        targetFrameRate = DefaultFrameRate;
    }
};

}  // namespace dunmere::engine
