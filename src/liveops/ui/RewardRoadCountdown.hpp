// RewardRoadCountdown writes the reward road's countdown, shared by its icons and popups: the time left in
// the colon format while more than a second is left, "Event Ended" after.
#pragma once

#include "platform/DateTime.hpp"

namespace dunmere::engine::ui {
class Text;
}

namespace dunmere::liveops::ui {

struct RewardRoadCountdown {
    inline static const char* ENDED_TEXT = "Event Ended";
    // False once ended.
    static bool Show(engine::ui::Text* text, platform::DateTime endTime, platform::DateTime now);
};

}  // namespace dunmere::liveops::ui
