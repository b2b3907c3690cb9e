// SafeAreaUtility reads the screen's size and the part of it that notches and system bars leave free.
#pragma once

#include "engine/Math.hpp"
#include "engine/Screen.hpp"

namespace dunmere::frame::ui {

struct SafeAreaUtility {
    static engine::Vec2 GetResolution() { return {float(engine::Screen::width), float(engine::Screen::height)}; }
    // Pixels from the bottom-left.
    static engine::Rect GetSafeArea() { return engine::Screen::safeArea; }
};

}  // namespace dunmere::frame::ui
