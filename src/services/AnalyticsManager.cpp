/*
 * Looks up the live manager on every call and returns the wrapper it refers to, or null when the
 * manager is absent, so callers must test the pointer each time.
 */
#include "services/AnalyticsManager.hpp"

#include "economy/currency/XP.hpp"
#include "frame/DataManager.hpp"
#include "frame/util/DeviceManager.hpp"
#include "services/AdjustAnalytics.hpp"
#include "services/FirebaseAnalytics.hpp"
#include "services/GameAnalytics.hpp"
#include "services/PruxaEngineAnalytics.hpp"

namespace dunmere::services {

services::FirebaseAnalytics* AnalyticsManager::FirebaseAnalytics() {
    auto* manager = Instance();
    return manager ? manager->firebaseAnalytics.Get() : nullptr;
}

services::GameAnalytics* AnalyticsManager::GameAnalytics() {
    auto* manager = Instance();
    return manager ? manager->gameAnalytics.Get() : nullptr;
}

services::AdjustAnalytics* AnalyticsManager::AdjustAnalytics() {
    auto* manager = Instance();
    return manager ? manager->adjustAnalytics.Get() : nullptr;
}

services::PruxaEngineAnalytics* AnalyticsManager::PruxaEngineAnalytics() {
    auto* manager = Instance();
    return manager ? manager->pruxaEngineAnalytics.Get() : nullptr;
}

std::string AnalyticsManager::LevelNo() {
    auto* level = frame::DataManager::Level();
    // The level object can be missing; 1 then stands in so that events still carry a level.
    return std::to_string(level ? level->DisplayValue() : 1);
}

bool AnalyticsManager::IsDeveloperDevice() {
    auto* device = frame::DeviceManager::Instance();
    // Without a device manager the answer is false, so wrappers treat the device as a player's and
    // send.
    return device && device->IsDeveloper();
}

}  // namespace dunmere::services
