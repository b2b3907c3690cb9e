/*
 * Tells the manager catalogue how to assemble three service managers, each by a function that adds
 * components to the GameObject it is given and connects them there.
 */
#include "services/ServiceManagers.hpp"

#include "engine/GameObject.hpp"
#include "frame/ManagerCatalog.hpp"
#include "services/AdjustAnalytics.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/FirebaseAnalytics.hpp"
#include "services/FirebaseManager.hpp"
#include "services/FirebaseRemoteConfig.hpp"
#include "services/GameAnalytics.hpp"
#include "services/LocalNotificationManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"

namespace dunmere::services {

// The lambdas capture nothing, so each entry depends only on its GameObject and on the content it
// loads.
void RegisterServiceManagers() {
    frame::ManagerCatalog::Register("AnalyticsManager", [](engine::GameObject& g) {
        auto& firebase = g.AddComponent<FirebaseAnalytics>();
        auto& game = g.AddComponent<GameAnalytics>();
        // Business events, and below them the level tokens, are loaded into their wrappers before
        // AnalyticsManager exists, so it is connected to wrappers already filled.
        game.gABusinessEventDatas = GameAnalytics::LoadBusinessEvents();
        auto& adjust = g.AddComponent<AdjustAnalytics>();
        adjust.xpLevelTokens = AdjustAnalytics::LoadLevelTokens();
        auto& publisher = g.AddComponent<PruxaEngineAnalytics>();
        auto& manager = g.AddComponent<AnalyticsManager>();
        // The manager points at components on its own object, so these must not be removed while
        // it still uses them.
        manager.firebaseAnalytics = &firebase;
        manager.gameAnalytics = &game;
        manager.adjustAnalytics = &adjust;
        manager.pruxaEngineAnalytics = &publisher;
    });
    frame::ManagerCatalog::Register("FirebaseManager", [](engine::GameObject& g) {
        auto& remote = g.AddComponent<FirebaseRemoteConfig>();
        // The configuration list is loaded before FirebaseManager is added and given the pointer.
        remote.LoadConfigList();
        g.AddComponent<FirebaseManager>().firebaseRemoteConfig = &remote;
    });
    frame::ManagerCatalog::Register("LocalNotificationManager", [](engine::GameObject& g) {
        g.AddComponent<LocalNotificationManager>().LoadContent();
    });
}

}  // namespace dunmere::services
