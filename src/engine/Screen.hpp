// Screen holds the metrics of the window (or the offscreen target in headless mode) in pixels.
#pragma once

#include "engine/Math.hpp"

namespace dunmere::engine {

struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpi = 160;
    // The area not covered by notches and system bars, in pixels (origin bottom-left).
    static inline Rect safeArea{0, 0, 540, 960};
    static void SetSize(int w, int h) {
        width = w;
        height = h;
        safeArea = Rect{0, 0, float(w), float(h)};
    }
};

}  // namespace dunmere::engine
