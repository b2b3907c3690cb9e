/*
 * Counts the launch as the manager awakes: it compares a newly drawn id with the one the previous
 * launch stored, sets the count and the change flags from that, and stores the new id last because
 * the comparison needs the old one.
 */
#include "services/SessionManager.hpp"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "frame/PlayerPrefsHelper.hpp"
#include "frame/util/GameRandom.hpp"
#include "platform/Platform.hpp"

namespace dunmere::services {

namespace {
constexpr size_t DATE_LENGTH = 8;
constexpr int SESSION_NUMBERS = 9999;
}  // namespace

int SessionManager::SessionCount() { return platform::Platform::KeyValues().GetInt(SESSION_COUNT, 1); }

// The zero padding keeps the date in the first DATE_LENGTH characters: March 5 with number 42 ends
// in 03050042.
std::string SessionManager::MakeSessionId(const platform::DateTime& localNow, int number) {
    return fmt::format("{:04}{:02}{:02}{:04}", localNow.Year(), localNow.Month(), localNow.Day(), number);
}

void SessionManager::OnManagerAwake() { CountSession(); }

void SessionManager::CountSession() {
    currentSessionID = MakeSessionId(platform::Platform::Clock().LocalNow(), frame::GameRandom::Index(SESSION_NUMBERS));
    const std::string stored = frame::PlayerPrefsHelper::GetString(LAST_SESSION_ID);
    auto& store = platform::Platform::KeyValues();
    if (stored.empty()) {
        // The count needs no write here, because SessionCount() reads 1 while its key is absent.
        spdlog::info("First Session Detected.");
        isDayChanged_ = true;
    } else {
        // Every launch counts, also one that happens to draw the previous launch's digits.
        isSessionChanged_ = stored != currentSessionID;
        store.SetInt(SESSION_COUNT, SessionCount() + 1);
        // Only the date part is compared, so different random digits alone do not reset the count.
        // On a new day the 1 replaces the count just raised.
        if (stored.compare(0, DATE_LENGTH, currentSessionID, 0, DATE_LENGTH) != 0) {
            isDayChanged_ = true;
            store.SetInt(SESSION_COUNT, 1);
        }
    }
    frame::PlayerPrefsHelper::SetString(LAST_SESSION_ID, currentSessionID);
}

}  // namespace dunmere::services
