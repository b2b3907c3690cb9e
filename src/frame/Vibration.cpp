/*
 * Keeps one function object for the whole process, built on first use, which the three feedback
 * calls reach through Vibrate.
 */
#include "frame/Vibration.hpp"

#include <spdlog/spdlog.h>

namespace dunmere::frame {

namespace {
Vibration::Vibrator& Current() {
    static Vibration::Vibrator vibrator;
    return vibrator;
}
}  // namespace

void Vibration::SetVibrator(Vibrator vibrator) { Current() = std::move(vibrator); }

void Vibration::Vibrate(int64_t milliseconds) {
    if (Current())
        Current()(milliseconds);
    else
        spdlog::info("Vibrate {} ms", milliseconds);
}

}  // namespace dunmere::frame
