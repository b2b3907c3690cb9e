// HapticFeedbackManager gives the three lengths of haptic feedback, when the player's haptics switch
// ("Vibration" in the key-value store, first-run state in ui/switches.json) is on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "frame/Manager.hpp"

namespace dunmere::frame {

class HapticFeedbackManager : public Manager<HapticFeedbackManager> {
public:
    static constexpr const char* VIBRATION_KEY = "Vibration";
    inline static const std::string VIBRATION_TABLE = "haptics.json";

    // Milliseconds (content).
    int64_t lightFeedback = 20;
    int64_t mediumFeedback = 40;
    int64_t heavyFeedback = 80;

    static bool IsVibrationOn();
    static void SetIsVibrationOn(bool on);

    void LightFeedback();
    void MediumFeedback();
    void HeavyFeedback();

    // Reads {"lightFeedback", "mediumFeedback", "heavyFeedback"} in milliseconds; keeps the current value of
    // a length that is missing or not a positive whole number, with a log line.
    void LoadLengths(const std::filesystem::path& file);

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::frame
