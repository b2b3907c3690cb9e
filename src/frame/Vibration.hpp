// Vibration asks the device's vibrator for a buzz of a number of milliseconds. On the desktop there is
// no vibrator: each request is logged, and a recorder can be put in its place.
#pragma once

#include <cstdint>
#include <functional>

namespace dunmere::frame {

class Vibration {
public:
    using Vibrator = std::function<void(int64_t milliseconds)>;

    static void LightFeedback(int64_t milliseconds) { Vibrate(milliseconds); }
    static void MediumFeedback(int64_t milliseconds) { Vibrate(milliseconds); }
    static void HeavyFeedback(int64_t milliseconds) { Vibrate(milliseconds); }
    static void Cancel() {}
    static bool IsAndroid() { return false; }

    // Replaces the device's vibrator (none: back to logging).
    static void SetVibrator(Vibrator vibrator);

private:
    static void Vibrate(int64_t milliseconds);
};

}  // namespace dunmere::frame
