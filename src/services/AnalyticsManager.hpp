// AnalyticsManager holds the wrappers of the outside analytics services, so that every feature reaches
// them through the event facades (AnalyticsEvents.hpp) and never holds a service itself. Without it
// (worlds of tests that build only a few managers) the facades write their events to the log.
#pragma once

#include <string>

#include "engine/Object.hpp"
#include "frame/Manager.hpp"

namespace dunmere::services {

class FirebaseAnalytics;
class GameAnalytics;
class AdjustAnalytics;
class PruxaEngineAnalytics;

class AnalyticsManager : public frame::Manager<AnalyticsManager> {
public:
    // Scene references: the wrappers on the manager's object.
    engine::Ref<services::FirebaseAnalytics> firebaseAnalytics;
    engine::Ref<services::GameAnalytics> gameAnalytics;
    engine::Ref<services::AdjustAnalytics> adjustAnalytics;
    engine::Ref<services::PruxaEngineAnalytics> pruxaEngineAnalytics;

    // The wrappers of the live manager; none without one.
    static services::FirebaseAnalytics* FirebaseAnalytics();
    static services::GameAnalytics* GameAnalytics();
    static services::AdjustAnalytics* AdjustAnalytics();
    static services::PruxaEngineAnalytics* PruxaEngineAnalytics();
    // The player level as shown (stored level + 1), as decimal text; "1" before the player data is loaded.
    static std::string LevelNo();
    // Whether this device is one of the developers' (their events go to the log instead of being sent).
    static bool IsDeveloperDevice();

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::services
