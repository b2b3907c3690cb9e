/*
 * Sends a HEAD request, judges the answer by its status, Date and Age, and ends in either the
 * caller's callback or a retry prompt. CheckNetConnection is the hub: start-up, the repeating
 * watch and the retry all pass through it, and each failure stores a retry that repeats the check
 * with the same callback. HttpCheck anchors the clock before it reports, so a success callback
 * runs after StartTimer. retryAction_ holds only the latest failure's action.
 */
#include "frame/InternetManager.hpp"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>

#include <spdlog/spdlog.h>

#include "frame/TimeManager.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/NoInternetView.hpp"
#include "platform/Platform.hpp"

namespace dunmere::frame {

using platform::DateTime;
using platform::HttpResponse;

void InternetManager::Start() {
    CheckNetConnection([this] { OnLoadingDone(); });
}

bool InternetManager::IsReachableToNetwork() const { return platform::Platform::Device().IsNetworkReachable(); }

void InternetManager::CheckNetConnection(std::function<void()> onInternetRestore) {
    auto retry = [this, onInternetRestore] { CheckNetConnection(onInternetRestore); };
    // The device's own flag is asked first, so a missing network shows the view at once, without a
    // request and its timeout.
    if (!IsReachableToNetwork()) {
        ShowNoInternetView(retry);
        return;
    }
    StartRoutine(HttpCheck([this, onInternetRestore, retry](bool online) {
        if (!online) {
            ShowNoInternetView(retry);
            return;
        }
        if (onInternetRestore) onInternetRestore();
    }));
}

DateTime InternetManager::EarliestServerDate() { return DateTime(2000, 1, 1, platform::DateTimeKind::Utc); }
DateTime InternetManager::LatestServerDate() { return DateTime(2200, 1, 1, platform::DateTimeKind::Utc); }

InternetManager::Verdict InternetManager::Judge(const HttpResponse& response) {
    Verdict v;
    if (!response.Arrived()) {
        v.reason = std::string(platform::HttpErrorName(response.error)) + " " + response.errorText;
        return v;
    }
    // Error statuses are refused before Date is read, so a 503 never moves the clock, while a 204
    // with a good Date anchors it yet counts as offline.
    if (response.status >= 400) {
        v.reason = "HTTP status " + std::to_string(response.status);
        return v;
    }
    auto dateText = response.headers.Get("Date");
    std::optional<DateTime> date = dateText ? DateTime::ParseHttpDate(*dateText) : std::nullopt;
    if (!date) {
        v.reason = dateText ? "unreadable Date header \"" + *dateText + "\"" : "no Date header";
        return v;
    }
    // A cached answer lags by its Age, so Date 12:00:00 with Age 30 gives 12:00:30. The number
    // must fill the whole text, which rejects "30s".
    if (auto age = response.headers.Get("Age")) {
        int64_t seconds = -1;
        auto [end, ec] = std::from_chars(age->data(), age->data() + age->size(), seconds);
        // A cache's age is a whole, non-negative number of seconds; anything else says nothing about the time.
        if (ec != std::errc() || end != age->data() + age->size() || seconds < 0 || seconds > 100LL * 365 * 86400) {
            v.reason = "unreadable Age header \"" + *age + "\"";
            return v;
        }
        *date = date->AddSeconds(static_cast<double>(seconds));
    }
    // Tested after Age is added: the first instant of 2000 passes, the first of 2200 does not.
    if (*date < EarliestServerDate() || *date >= LatestServerDate()) {
        v.reason = "implausible server time " + date->ToIsoString();
        return v;
    }
    v.anchor = date;
    v.online = response.status == 200;
    if (!v.online) v.reason = "HTTP status " + std::to_string(response.status);
    return v;
}

engine::Routine InternetManager::HttpCheck(std::function<void(bool)> done) {
    // Shared with the HTTP callback, which fills it; empty means the answer is still pending.
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    // The ticket lives in this routine: if the manager goes, the routine and the pending answer go with it.
    platform::HttpTicket ticket = platform::Platform::Http().Head(
        netCheckURL, std::chrono::milliseconds(static_cast<int64_t>(CHECK_TIMEOUT_SECONDS * 1000)),
        [answer](const HttpResponse& r) { *answer = r; });
    // A named awaiter: g++ 12 destroys a temporary with captures in a co_await expression twice.
    auto arrived = engine::WaitUntil::Owning([answer] { return answer->has_value(); });
    co_await arrived;
    const Verdict verdict = Judge(**answer);
    if (verdict.anchor) {
        LastCheckTime = *verdict.anchor;
        TimeManager::StartTimer(*verdict.anchor);
    }
    if (!verdict.online) spdlog::warn("Internet check against {} is offline: {}", netCheckURL, verdict.reason);
    done(verdict.online);
}

void InternetManager::StartInternetCheckingInRepeat() {
    if (checkInternetCoroutine) StopRoutine(checkInternetCoroutine);
    checkInternetCoroutine = StartRoutine(Watch());
}

// Sends nothing while the device reports a network. The interval is read once, so a new value
// needs a restart of the watch; 0.2 becomes 1 second. During an outage the loop keeps looking, and
// the check that finally succeeds restarts it.
engine::Routine InternetManager::Watch() {
    const double interval = std::max(1.0, internetCheckingInterval);
    for (;;) {
        co_await engine::WaitSeconds{interval};
        if (!IsReachableToNetwork()) CheckNetConnection([this] { StartInternetCheckingInRepeat(); });
    }
}

namespace {
ui::NoInternetView* TheNoInternetView() {
    auto* registry = ui::GlobalUIManager::Instance();
    return registry ? registry->GetView<ui::NoInternetView>() : nullptr;
}
}  // namespace

void InternetManager::ShowNoInternetView(std::function<void()> onRetry) {
    retryAction_ = std::move(onRetry);
    if (ui::NoInternetView* view = TheNoInternetView()) {
        // The view holds a Ref, so a press after this manager is gone does nothing.
        view->SetRetryAction([self = engine::Ref<InternetManager>(this)] {
            if (InternetManager* m = self.Get()) m->RunRetry();
        });
        if (!view->IsActive()) view->Show();
    }
    if (noInternetShown_) return;
    noInternetShown_ = true;
    spdlog::info("No internet: the no-internet view is shown");
}

void InternetManager::OnNoInternetRetry() {
    if (ui::NoInternetView* view = TheNoInternetView(); view && view->IsActive()) {
        view->OnRetryButtonClick();  // hides the view, then runs RunRetry
        return;
    }
    RunRetry();
}

// Flag and action are taken down before the call, because a retry with the network still down
// re-enters ShowNoInternetView at once and sets both anew; clearing them afterwards would lose
// that.
void InternetManager::RunRetry() {
    noInternetShown_ = false;
    if (auto retry = std::move(retryAction_)) retry();
}

}  // namespace dunmere::frame
