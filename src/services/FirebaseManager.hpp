// FirebaseManager starts the outside services in order at start-up: their SDK's dependency check, the app
// analytics wrapper, crash reporting's user id and remote configuration; it reports loaded once the first
// fetch of remote values has ended. A failed or throwing check is logged, the services are skipped, the
// remote defaults are applied and start-up goes on, so the game plays without them rather than hanging.
#pragma once

#include "engine/Object.hpp"
#include "frame/Manager.hpp"
#include "platform/analytics/AnalyticsServices.hpp"

namespace dunmere::services {

class FirebaseRemoteConfig;

// The crash reporting wrapper; its start-up is done by FirebaseManager.
struct FirebaseCrashlytics {
    bool isInit = false;
    platform::analytics::CrashReportingService service;
};

class FirebaseManager : public frame::Manager<FirebaseManager> {
public:
    // Scene reference: the remote configuration on the manager's object.
    engine::Ref<FirebaseRemoteConfig> firebaseRemoteConfig;
    FirebaseCrashlytics firebaseCrashlytics;
    // True once the dependency check reported the services available.
    bool isInit = false;
    platform::analytics::DependencyStatus dependencyStatus = platform::analytics::DependencyStatus::UnavailableOther;

    bool IsInitialized() const { return isInit; }

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    void CheckDependencies();
    engine::Routine StartComponents();
};

}  // namespace dunmere::services
