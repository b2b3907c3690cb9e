// The countdowns of the daily tasks and the weekly track: the whole seconds left until an end (the span's
// total seconds cut toward zero), below which a view stops counting, and the text shown.
#pragma once

#include <cstdint>
#include <string>

#include "frame/util/Extension.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::orders::ui {

struct TaskCountdown {
    // Views stop counting (and popups close) with fewer whole seconds than this left.
    static constexpr int64_t MIN_SECONDS = 2;

    static int64_t WholeSecondsLeft(platform::DateTime end, platform::DateTime now) {
        return static_cast<int64_t>((end - now).TotalSeconds());
    }
    static bool IsRunning(platform::DateTime end, platform::DateTime now) {
        return WholeSecondsLeft(end, now) >= MIN_SECONDS;
    }
    static std::string Text(platform::DateTime end, platform::DateTime now) {
        return frame::Extension::FormatString(end - now);
    }
};

}  // namespace dunmere::orders::ui
