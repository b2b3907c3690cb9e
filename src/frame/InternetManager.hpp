// InternetManager decides whether the internet is usable with a HEAD request to the back end; every good
// answer also anchors the game clock at its Date header (TimeManager::StartTimer). While there is no
// connection the no-internet view is shown, and its retry runs the same check again; start-up waits on the
// first check (a Manual manager that reports when it succeeds). After the town has loaded, a repeating watch
// shows the view again whenever the device loses its network.
//
// An answer counts as online only when it is 200 and carries a readable Date (plus a numeric, non-negative
// Age when present) inside [EarliestServerDate, LatestServerDate). Any other successful answer with such a
// Date still anchors the clock; a Date outside that window anchors nothing (a clock set decades away would
// end every timer at once, or none ever).
#pragma once

#include <functional>
#include <string>

#include "engine/Routine.hpp"
#include "frame/Manager.hpp"
#include "platform/DateTime.hpp"
#include "platform/HttpClient.hpp"

namespace dunmere::frame {

class InternetManager : public Manager<InternetManager> {
public:
    static constexpr double CHECK_TIMEOUT_SECONDS = 5.0;
    // The address managers get unless the scene sets another; the shell sets it from its configuration.
    static inline std::string defaultNetCheckURL = "http://127.0.0.1:8787/time";

    std::string netCheckURL = defaultNetCheckURL;
    // Seconds between two looks of the repeating watch (at least one).
    double internetCheckingInterval = 10.0;
    // Server time (UTC) of the last successful check.
    platform::DateTime LastCheckTime;

    // Runs the check and calls onInternetRestore (may be empty) once a check has succeeded, after as many
    // retries by the player as it takes.
    void CheckNetConnection(std::function<void()> onInternetRestore);
    // Whether the device reports a network at all.
    bool IsReachableToNetwork() const;
    // Stops the repeating watch if it runs and starts it anew.
    void StartInternetCheckingInRepeat();
    void ShowNoInternetView(std::function<void()> onRetry);

    // What one answer means: whether it anchors the clock (and at which time), and whether it is online.
    struct Verdict {
        bool online = false;
        std::optional<platform::DateTime> anchor;
        std::string reason;  // for the log when offline
    };
    static Verdict Judge(const platform::HttpResponse& response);
    // The window of server times the clock may be anchored at.
    static platform::DateTime EarliestServerDate();
    static platform::DateTime LatestServerDate();

    // Whether the no-internet view is up; the view is GlobalUIManager's NoInternetView when the scene has
    // one (tests without views see only this flag).
    bool IsNoInternetViewShown() const { return noInternetShown_; }
    // The retry button: the view closes, then the check of the last failure runs again.
    void OnNoInternetRetry();

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine HttpCheck(std::function<void(bool)> done);
    engine::Routine Watch();
    void RunRetry();

    engine::RoutineHandle checkInternetCoroutine;
    bool noInternetShown_ = false;
    std::function<void()> retryAction_;
};

}  // namespace dunmere::frame
