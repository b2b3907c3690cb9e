/*
 * Prepares the app analytics service and passes named events to it, turning the parameter list
 * into a JSON object on the way.
 */
#include "services/FirebaseAnalytics.hpp"

#include <spdlog/spdlog.h>

#include "frame/util/DeviceManager.hpp"
#include "services/AnalyticsManager.hpp"

namespace dunmere::services {

void FirebaseAnalytics::Init() {
    // Collection, user id and session length are set before "GameStart" so that they are in place
    // for the first event. isInit comes last because FirebaseManager waits for it before going on.
    service_.SetAnalyticsCollectionEnabled(true);
    service_.SetUserProperty("sign_up_method", "Guest");
    service_.SetUserId(frame::DeviceManager::GetDeviceID());
    service_.SetSessionTimeoutDuration(platform::TimeSpan::FromMinutes(5));
    FireEvent("GameStart");
    isInit = true;
}

void FirebaseAnalytics::FireEvent(const std::string& eventName, const EventParameters* keyValuePairs) {
    if (AnalyticsManager::IsDeveloperDevice()) {
        spdlog::info("Firebase event: {}", eventName);
        return;
    }
    LogEvent(eventName, keyValuePairs);
}

void FirebaseAnalytics::LogEvent(const std::string& eventName, const EventParameters* keyValuePairs) {
    if (!keyValuePairs) return service_.LogEvent(eventName, nullptr);
    platform::Json parameters = platform::Json::object();
    // A repeated key overwrites the earlier value, so each key reaches the service once.
    for (const auto& [key, value] : *keyValuePairs) parameters[key] = value;
    service_.LogEvent(eventName, parameters);
}

}  // namespace dunmere::services
