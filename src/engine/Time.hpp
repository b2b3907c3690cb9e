// Time holds the frame clock of the running World: scaled and unscaled frame steps, the time scale,
// and the times since start-up. The World writes it once at the beginning of every frame.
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

    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0;
        timeScale = 1;
        frameCount = 0;
    }
};

}  // namespace dunmere::engine
