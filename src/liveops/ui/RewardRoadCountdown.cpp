/*
 * Turns an end time and the current time into countdown text, and returns whether the countdown
 * still runs so that a caller can stop its ticks.
 */
#include "liveops/ui/RewardRoadCountdown.hpp"

#include "engine/ui/Text.hpp"
#include "frame/util/Extension.hpp"

namespace dunmere::liveops::ui {

bool RewardRoadCountdown::Show(engine::ui::Text* text, platform::DateTime endTime, platform::DateTime now) {
    const platform::TimeSpan left = endTime - now;
    // The comparison is strict: with exactly one second left the countdown already counts as
    // ended.
    const bool running = left.TotalSeconds() > 1;
    if (text) text->SetText(running ? frame::Extension::FormatTimerColon(left) : ENDED_TEXT);
    return running;
}

}  // namespace dunmere::liveops::ui
