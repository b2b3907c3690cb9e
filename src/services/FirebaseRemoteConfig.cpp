/*
 * Builds the list of remote documents from content, registers their defaults, fetches the live
 * values and hands each consumer its text. LoadConfigList has to run before Init or ApplyDefaults,
 * since both work only on what is in configs. After Init the fetch callback carries the work on:
 * OnFetchEnded starts ApplyRoutine, which activates the values and calls ApplyPass. ApplyDefaults
 * reaches the same ApplyPass without a fetch.
 */
#include "services/FirebaseRemoteConfig.hpp"

#include <exception>

#include <spdlog/spdlog.h>

#include "data/ContentFile.hpp"
#include "engine/Routine.hpp"
#include "platform/JsonParse.hpp"
#include "services/remote/RemoteConfigs.hpp"

namespace dunmere::services {

using platform::Json;
using platform::analytics::FetchFailureReason;
using platform::analytics::LastFetchStatus;
using platform::analytics::TaskState;

void FirebaseRemoteConfig::LoadConfigList(const std::string& file) {
    // Cleared before reading, so a reload replaces the list, and a file that is missing or
    // malformed leaves it empty rather than stale.
    configs.clear();
    const auto text = data::ReadContentFile(file, "the remote configuration list");
    if (!text) return;
    // Text that does not parse becomes a null value, which the shape check below rejects along
    // with any other wrong form.
    const Json list = platform::ParseJson(*text).value_or(Json());
    if (!list.is_object() || !list.contains("configs") || !list["configs"].is_array()) {
        spdlog::error("{}: expected an object with the list \"configs\"; no remote configuration is applied", file);
        return;
    }
    isDebug = list.value("isDebug", false);
    for (const Json& entry : list["configs"]) {
        // An entry that is not an object gives an empty component name and key, so it is reported
        // and skipped without stopping the rest.
        const std::string name = entry.is_object() ? entry.value("component", "") : "";
        auto config = remote::MakeRemoteConfig(name);
        const std::string key = entry.is_object() ? entry.value("liveRemoteId", "") : "";
        if (!config || key.empty()) {
            spdlog::error("{}: the entry {} names no known component and key; it is left out", file, entry.dump());
            continue;
        }
        // Keys must be unique because defaults and values are looked up by key; the first entry in
        // the file wins.
        const bool taken = std::any_of(configs.begin(), configs.end(), [&](const auto& c) { return c->RemoteId() == key; });
        if (taken) {
            spdlog::error("{}: the key \"{}\" is listed twice; the second is left out", file, key);
            continue;
        }
        config->liveRemoteId = key;
        const Json& defaults = entry.contains("defaultConfig") ? entry["defaultConfig"] : Json();
        // A string is taken as it stands, a missing or null default becomes empty text, and any
        // other JSON is written out as text, so an object such as {"a":1} can be given directly in
        // the list.
        config->defaultConfig = defaults.is_string() ? defaults.get<std::string>() : defaults.is_null() ? "" : defaults.dump();
        configs.push_back(std::move(config));
    }
}

void FirebaseRemoteConfig::Init() {
    std::vector<std::pair<std::string, std::string>> defaults;
    for (const auto& config : configs) defaults.emplace_back(config->RemoteId(), config->GetDefaultString());
    // Defaults go in before the fetch so that they are already registered when its callback
    // applies the values.
    service_.SetDefaults(std::move(defaults));
    spdlog::info("RemoteConfig configured and ready!");
    spdlog::info("Fetching data...");
    service_.FetchAsync(remoteConfigURL, [this](TaskState state) { OnFetchEnded(state); });
}

void FirebaseRemoteConfig::OnFetchEnded(TaskState state) {
    // Set before the outcome is examined, so that FirebaseManager stops waiting even after a
    // canceled or faulted fetch.
    isInitialized = true;
    switch (state) {
        case TaskState::Canceled: spdlog::error("Fetch canceled."); break;
        case TaskState::Faulted: spdlog::error("Fetch encountered an error."); break;
        case TaskState::Completed: spdlog::info("Fetch completed successfully!"); break;
    }
    const auto& info = service_.Info();
    // The status affects only the logging: each case starts ApplyRoutine, so consumers are
    // initialised after a failed or pending fetch as well.
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success:
            StartRoutine(ApplyRoutine());
            break;
        case LastFetchStatus::Failure:
            StartRoutine(ApplyRoutine());
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                spdlog::warn("Fetch throttled until {}", info.throttledEndTime.ToIsoString());
            else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                spdlog::warn("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Pending:
            StartRoutine(ApplyRoutine());
            spdlog::info("Latest Fetch call still pending.");
            break;
    }
}

// The stand-in activates at once, so the values are applied in the frame the fetch ended, before the
// managers after this one start.
engine::Routine FirebaseRemoteConfig::ApplyRoutine() {
    // Activation must precede the pass, which reads the values back through the service.
    service_.Activate();
    ApplyPass();
    co_return;
}

void FirebaseRemoteConfig::ApplyDefaults() {
    std::vector<std::pair<std::string, std::string>> defaults;
    for (const auto& config : configs) defaults.emplace_back(config->RemoteId(), config->GetDefaultString());
    service_.SetDefaults(std::move(defaults));
    ApplyPass();
}

// Each document on its own: one that throws is logged and the others still apply.
void FirebaseRemoteConfig::ApplyPass() {
    for (const auto& config : configs) {
        const std::string value = service_.GetString(config->RemoteId());
        try {
            config->Init(value);
        } catch (const std::exception& e) {
            spdlog::error("remote config {}: {}; the document is not applied", config->RemoteId(), e.what());
        }
        // Also logged after a consumer threw, which shows the text that it rejected.
        if (isDebug) spdlog::info("<color=red>{}</color> {}", config->RemoteId(), value);
    }
}

}  // namespace dunmere::services
