// SessionManager counts the launches of the device day: each launch gets an id made of the local date and
// four random digits, and the stored count starts again at 1 on the first launch of a new day. The daily
// tasks read the count.
#pragma once

#include <string>

#include "frame/Manager.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::services {

class SessionManager : public frame::Manager<SessionManager> {
public:
    static constexpr const char* LAST_SESSION_ID = "LastSessionID";
    static constexpr const char* SESSION_COUNT = "SessionCount";

    std::string currentSessionID;

    // Launches on the current device day, counting from 1.
    static int SessionCount();
    // This launch's id differs from the previous launch's.
    bool IsSessionChanged() const { return isSessionChanged_; }
    // This launch is the first of its device day (or the very first).
    bool IsDayChanged() const { return isDayChanged_; }

    // "yyyyMMdd" of the local date followed by the number in four digits (0 to 9998).
    static std::string MakeSessionId(const platform::DateTime& localNow, int number);

protected:
    // Life cycle: OnManagerAwake once per launch counts the launch. The manager starts after the player
    // data opened the save gate, so the id it keeps reaches the store.
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    void CountSession();

    bool isSessionChanged_ = false;
    bool isDayChanged_ = false;
};

}  // namespace dunmere::services
