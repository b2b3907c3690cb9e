/*
 * Runs start-up as one routine that begins when the manager awakes, with each service started only
 * after the one before it is ready. Both the normal path and the skipped path end in
 * OnLoadingDone, which keeps a failed check from holding up loading.
 */
#include "services/FirebaseManager.hpp"

#include <exception>

#include <spdlog/spdlog.h>

#include "engine/Routine.hpp"
#include "frame/util/DeviceManager.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/FirebaseAnalytics.hpp"
#include "services/FirebaseRemoteConfig.hpp"

namespace dunmere::services {

using platform::analytics::DependencyStatus;

void FirebaseManager::OnManagerAwake() { StartRoutine(StartComponents()); }

void FirebaseManager::CheckDependencies() {
    try {
        // A throw leaves dependencyStatus at its earlier value and isInit false, which is what
        // StartComponents tests.
        dependencyStatus = platform::analytics::ServicesCore::CheckAndFixDependencies();
    } catch (const std::exception& e) {
        spdlog::error("{} Async task failed", e.what());
        return;
    }
    if (dependencyStatus != DependencyStatus::Available) {
        spdlog::error("Could not resolve all Firebase dependencies: {}",
                      platform::analytics::DependencyStatusName(dependencyStatus));
        return;
    }
    isInit = true;
}

engine::Routine FirebaseManager::StartComponents() {
    CheckDependencies();
    auto* remote = firebaseRemoteConfig.Get();
    if (!isInit) {
        spdlog::warn("The outside services are skipped; remote configuration keeps its defaults");
        if (remote) remote->ApplyDefaults();
        OnLoadingDone();
        co_return;
    }
    if (auto* app = AnalyticsManager::FirebaseAnalytics()) {
        app->Init();
        co_await engine::WaitUntil{[] {
            // The wrapper is looked up again on each poll instead of using the pointer from before
            // the wait; if it has gone, the wait ends rather than lasting forever.
            auto* live = AnalyticsManager::FirebaseAnalytics();
            return !live || live->isInit;
        }};
    }
    firebaseCrashlytics.service.SetUserId(frame::DeviceManager::GetDeviceID());
    firebaseCrashlytics.isInit = true;
    if (remote) {
        remote->Init();
        // Waits for the fetch to end, not for it to succeed; isInitialized is set on failure too.
        co_await engine::WaitUntil{[this] {
            auto* live = firebaseRemoteConfig.Get();
            return !live || live->isInitialized;
        }};
    }
    OnLoadingDone();
}

}  // namespace dunmere::services
