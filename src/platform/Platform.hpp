// The one place where the game finds the device's services; tests put fakes in with the setters.
#pragma once

#include <memory>

#include "platform/AppPaths.hpp"
#include "platform/Clock.hpp"
#include "platform/DeviceInfo.hpp"
#include "platform/HttpClient.hpp"
#include "platform/KeyValueStore.hpp"
#include "platform/Links.hpp"

namespace dunmere::platform {

// Each service is made on first use from the defaults (the SQLite store and the device ids in
// Paths().DataDir(), the system clock, libcurl, xdg-open), so the data folder must be chosen before the first
// KeyValues() or Device(). Main thread only.
class Platform {
public:
    static KeyValueStore& KeyValues();
    // The store when it is made or set, without making one.
    static KeyValueStore* KeyValuesIfMade();
    static platform::Clock& Clock();
    static AppPaths& Paths();
    static HttpClient& Http();
    static DeviceInfo& Device();
    static platform::Links& Links();

    static void SetKeyValues(std::shared_ptr<KeyValueStore> store);
    static void SetClock(std::shared_ptr<platform::Clock> clock);
    static void SetPaths(AppPaths paths);
    static void SetHttp(std::shared_ptr<HttpClient> http);
    static void SetDevice(std::shared_ptr<DeviceInfo> device);
    static void SetLinks(std::shared_ptr<platform::Links> links);

    // Forgets every service, injected or made; the next use makes the defaults again.
    static void Reset();
};

}  // namespace dunmere::platform
