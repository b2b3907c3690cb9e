/*
 * Passes light, medium and heavy feedback on to Vibration, each with its own length in
 * milliseconds, while the vibration switch is on. The switch is read from the preferences at each
 * call, so a change counts from the next feedback. LoadLengths can replace the built-in lengths
 * from a JSON file.
 */
#include "frame/HapticFeedbackManager.hpp"

#include "platform/FileBytes.hpp"
#include "platform/JsonParse.hpp"
#include <spdlog/spdlog.h>

#include "frame/PlayerPrefsHelper.hpp"
#include "frame/SwitchDefaults.hpp"
#include "frame/Vibration.hpp"

namespace dunmere::frame {

bool HapticFeedbackManager::IsVibrationOn() { return PlayerPrefsHelper::GetInt(VIBRATION_KEY, SwitchDefaults::Get().vibration ? 1 : 0) == 1; }
void HapticFeedbackManager::SetIsVibrationOn(bool on) { PlayerPrefsHelper::SetInt(VIBRATION_KEY, on ? 1 : 0); }

void HapticFeedbackManager::LightFeedback() {
    if (IsVibrationOn()) Vibration::LightFeedback(lightFeedback);
}
void HapticFeedbackManager::MediumFeedback() {
    if (IsVibrationOn()) Vibration::MediumFeedback(mediumFeedback);
}
void HapticFeedbackManager::HeavyFeedback() {
    if (IsVibrationOn()) Vibration::HeavyFeedback(heavyFeedback);
}

void HapticFeedbackManager::LoadLengths(const std::filesystem::path& file) {
    const std::optional<std::string> text = platform::ReadFileBytes(file);
    const auto json = text ? platform::ParseJson<nlohmann::json>(*text).value_or(nlohmann::json()) : nlohmann::json();
    if (!json.is_object()) {
        spdlog::error("Vibration lengths '{}' couldn't be read; the built-in lengths are used", file.string());
        return;
    }
    // Each length is judged by itself: with lightFeedback 20, mediumFeedback 0 and no
    // heavyFeedback, light becomes 20, while medium and heavy keep their values and log an error
    // each.
    for (auto [key, field] : {std::pair{"lightFeedback", &lightFeedback}, std::pair{"mediumFeedback", &mediumFeedback},
                              std::pair{"heavyFeedback", &heavyFeedback}}) {
        if (json.contains(key) && json[key].is_number_integer() && json[key].get<int64_t>() > 0)
            *field = json[key].get<int64_t>();
        else
            spdlog::error("Vibration length '{}' missing or not positive; keeping {} ms", key, *field);
    }
}

}  // namespace dunmere::frame
