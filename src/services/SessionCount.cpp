/*
 * Counts the sessions of the current local day, comparing the stored id of the last session with a
 * new one built from the clock.
 */
#include "services/SessionCount.hpp"

#include <spdlog/fmt/fmt.h>

#include "frame/PlayerPrefsHelper.hpp"
#include "platform/Platform.hpp"

namespace dunmere::services {

namespace {
constexpr const char* SESSION_COUNT = "SessionCount";
constexpr const char* LAST_SESSION_ID = "LastSessionID";
}  // namespace

int SessionCount() { return frame::PlayerPrefsHelper::GetInt(SESSION_COUNT, 1); }

void CountSession() {
    const std::string stored = frame::PlayerPrefsHelper::GetString(LAST_SESSION_ID);
    const platform::DateTime now = platform::Platform::Clock().LocalNow();
    // Zero padding keeps the date in the first eight characters, which the comparison below relies
    // on.
    const std::string id = fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{:03}", now.Year(), now.Month(), now.Day(),
                                       now.Hour(), now.Minute(), now.Second(), now.Millisecond());
    // The very first session stores only its id, as the count already reads as 1; a second that
    // day stores 2.
    if (!stored.empty()) {
        const bool sameDay = stored.compare(0, 8, id, 0, 8) == 0;
        frame::PlayerPrefsHelper::SetInt(SESSION_COUNT, sameDay ? SessionCount() + 1 : 1);
    }
    frame::PlayerPrefsHelper::SetString(LAST_SESSION_ID, id);
}

}  // namespace dunmere::services
