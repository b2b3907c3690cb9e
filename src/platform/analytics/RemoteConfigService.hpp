// RemoteConfigService stands in for the remote configuration service: defaults by key, one fetch over HTTP
// from the configured address (an object whose values are the documents as text), activation of what was
// fetched, and the fetch information (last status, failure reason, throttled-until time). It writes its
// calls as lines of the "remote-config" service, so a session shows when the values arrived.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/DateTime.hpp"
#include "platform/HttpClient.hpp"

namespace dunmere::platform::analytics {

inline constexpr const char* REMOTE_CONFIG = "remote-config";

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
// How the fetch task ended.
enum class TaskState { Completed, Canceled, Faulted };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    DateTime throttledEndTime;  // UTC; set when the server throttled the fetch
};

class RemoteConfigService {
public:
    // An answer larger than this is not read (each document is bounded again by its reader).
    static constexpr std::size_t MAX_ANSWER_BYTES = 16u << 20;
    static constexpr int DEFAULT_THROTTLE_SECONDS = 60;

    void SetDefaults(std::vector<std::pair<std::string, std::string>> defaults);
    // One fetch, without a cache; done runs on the main thread when it ends. A 429 answer is a throttled
    // failure (Retry-After seconds, else a minute); no answer, another status or an answer that is not an
    // object of texts is a failed fetch with reason Error.
    void FetchAsync(const std::string& url, std::function<void(TaskState)> done);
    // The fetched values become the ones read (nothing changes when the last fetch failed).
    void Activate();
    // The activated value of the key, else its default, else empty.
    std::string GetString(const std::string& key) const;
    const ConfigInfo& Info() const { return info_; }

private:
    void OnAnswer(const HttpResponse& response, const std::function<void(TaskState)>& done);

    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool hasFetched_ = false;
    ConfigInfo info_;
    HttpTicket ticket_;
};

}  // namespace dunmere::platform::analytics
