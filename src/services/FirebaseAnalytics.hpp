// FirebaseAnalytics is the app analytics wrapper: named events with text parameters, sent on players'
// devices and only logged on developer devices, except the advertisement impression.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.hpp"
#include "platform/JsonRecord.hpp"
#include "platform/analytics/AnalyticsServices.hpp"

namespace dunmere::services {

// An event's parameters in the order they are sent; values are texts or numbers.
using EventParameters = std::vector<std::pair<std::string, platform::Json>>;

class FirebaseAnalytics : public engine::Component {
public:
    bool isInit = false;

    // Collection on, sign-up method "Guest", the device id as user id, a five-minute session, "GameStart".
    void Init();
    // A developer device only logs the name.
    void FireEvent(const std::string& eventName, const EventParameters* keyValuePairs = nullptr);
    // Sends on every device; without parameters the event goes out bare.
    void LogEvent(const std::string& eventName, const EventParameters* keyValuePairs = nullptr);

protected:
    bool WantsUpdate() const override { return false; }

private:
    platform::analytics::AppAnalyticsService service_;
};

}  // namespace dunmere::services
