/*
 * Fetches configuration values over HTTP and keeps them apart from the values being read until
 * they are activated. FetchAsync leads to OnAnswer, which fills fetched_; Activate moves that set
 * into active_, and GetString looks there before it falls back to defaults_. A caller therefore
 * has to call Activate after a successful fetch to see the new values.
 */
#include "platform/analytics/RemoteConfigService.hpp"

#include <charconv>

#include <spdlog/spdlog.h>

#include "platform/JsonRecord.hpp"
#include "platform/Platform.hpp"
#include "platform/analytics/EventSink.hpp"

namespace dunmere::platform::analytics {

namespace {
void Line(std::string_view event, Json fields = Json::object()) {
    Json e{{"event", event}};
    for (auto it = fields.begin(); it != fields.end(); ++it) e[it.key()] = it.value();
    WriteEvent(REMOTE_CONFIG, e);
}

// Reads the leading digits, so "120" gives 120. A missing header, a date, zero, a negative number
// or one too big for an int gives the default of 60.
int RetryAfterSeconds(const HttpResponse& response) {
    const auto header = response.headers.Get("Retry-After");
    int seconds = 0;
    if (header && std::from_chars(header->data(), header->data() + header->size(), seconds).ec == std::errc() &&
        seconds > 0)
        return seconds;
    return RemoteConfigService::DEFAULT_THROTTLE_SECONDS;
}
}  // namespace

void RemoteConfigService::SetDefaults(std::vector<std::pair<std::string, std::string>> defaults) {
    defaults_.clear();
    Json keys = Json::array();
    for (auto& [key, value] : defaults) {
        keys.push_back(key);
        // When a key comes twice, the later value wins.
        defaults_[key] = std::move(value);
    }
    Line("set_defaults", Json{{"keys", keys}});
}

void RemoteConfigService::FetchAsync(const std::string& url, std::function<void(TaskState)> done) {
    Line("fetch", Json{{"url", url}});
    info_.lastFetchStatus = LastFetchStatus::Pending;
    ticket_ = Platform::Http().Get(url, std::chrono::seconds(10), [this, done = std::move(done)](const HttpResponse& r) {
        OnAnswer(r, done);
    });
}

void RemoteConfigService::OnAnswer(const HttpResponse& response, const std::function<void(TaskState)>& done) {
    // The status and reason are set before done runs, so the callback can read them through
    // Info(). A later success leaves the reason as it was, so it has a meaning only while the
    // status is Failure.
    const auto fail = [&](FetchFailureReason reason, const std::string& why) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = reason;
        Line("fetch_failed", Json{{"reason", why}});
        if (done) done(TaskState::Faulted);
    };
    if (!response.Arrived()) return fail(FetchFailureReason::Error, response.errorText);
    if (response.status == 429) {
        // With Retry-After 120 at 12:00:00 this becomes 12:02:00. FetchAsync does not consult it;
        // it is there for readers of Info().
        info_.throttledEndTime = Platform::Clock().UtcNow() + TimeSpan::FromSeconds(RetryAfterSeconds(response));
        return fail(FetchFailureReason::Throttled, "throttled");
    }
    if (response.status != 200) return fail(FetchFailureReason::Error, "status " + std::to_string(response.status));
    if (response.body.size() > MAX_ANSWER_BYTES) return fail(FetchFailureReason::Error, "the answer is too large");
    std::string error;
    const std::optional<Json> values = ParseJson(response.body, &error, {.maxBytes = MAX_ANSWER_BYTES});
    if (!values) {
        spdlog::error("remote config: the answer is {}; it is not applied", error);
        return fail(FetchFailureReason::Error, "the answer is " + error);
    }
    if (!values->is_object()) return fail(FetchFailureReason::Error, "the answer is not a JSON object");
    fetched_.clear();
    // Strings are stored without their quotes and other values as JSON text: {"a":"x","b":{"n":1}}
    // gives x for a and {"n":1} for b.
    for (auto it = values->begin(); it != values->end(); ++it)
        fetched_[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    hasFetched_ = true;
    info_.lastFetchStatus = LastFetchStatus::Success;
    Line("fetched", Json{{"keys", fetched_.size()}});
    if (done) done(TaskState::Completed);
}

void RemoteConfigService::Activate() {
    if (!hasFetched_) return Line("activate", Json{{"changed", false}});
    // The whole set is replaced, not merged, so a key missing from the new one reads as its
    // default again. The exchange leaves fetched_ empty, and a second call without a new fetch
    // changes nothing.
    active_ = std::exchange(fetched_, {});
    hasFetched_ = false;
    Line("activate", Json{{"changed", true}});
}

std::string RemoteConfigService::GetString(const std::string& key) const {
    // An activated empty string still wins over the default.
    if (const auto it = active_.find(key); it != active_.end()) return it->second;
    if (const auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

}  // namespace dunmere::platform::analytics
