// The one place where the game finds the device's services; tests put fakes in with the setters.
#pragma once

#include <memory>

#include "platform/AppPaths.hpp"
#include "platform/Clock.hpp"
#include "platform/KeyValueStore.hpp"

namespace dunmere::platform {

// Each service is made on first use from the defaults (the SQLite store in Paths().DataDir(), the system
// clock, ...), so the data folder must be chosen before the first KeyValues(). Main thread only.
class Platform {
public:
    static KeyValueStore& KeyValues();
    static platform::Clock& Clock();
    static AppPaths& Paths();

    static void SetKeyValues(std::shared_ptr<KeyValueStore> store);
    static void SetClock(std::shared_ptr<platform::Clock> clock);
    static void SetPaths(AppPaths paths);

    // Forgets every service, injected or made; the next use makes the defaults again.
    static void Reset();
};

}  // namespace dunmere::platform
