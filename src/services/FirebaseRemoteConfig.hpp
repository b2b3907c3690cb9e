// FirebaseRemoteConfig fetches the remote configuration once per launch, without a cache, and hands each
// remote key's document to its consumer in list order. The list, each key and each default document come
// from content; whatever the fetch does, every consumer is applied (the fetched value or the default).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "platform/analytics/RemoteConfigService.hpp"
#include "services/remote/BaseRemoteConfig.hpp"

namespace dunmere::services {

class FirebaseRemoteConfig : public engine::Component {
public:
    static constexpr const char* CONFIG_LIST_FILE = "services/remote-config.json";
    // Where the documents are fetched from (the configuration's "remoteConfigUrl").
    static inline std::string remoteConfigURL = "http://127.0.0.1:8787/config";

    // Set when the first fetch has ended, whatever its outcome.
    bool isInitialized = false;
    // Logs every key with its value after it is applied.
    bool isDebug = false;
    std::vector<std::unique_ptr<remote::BaseRemoteConfig>> configs;

    // Reads the consumers, their keys and default documents from content (logged when it cannot).
    void LoadConfigList(const std::string& file = CONFIG_LIST_FILE);
    // Sets the defaults, fetches, activates and applies.
    void Init();
    // Applies every consumer with its default document (the services could not start).
    void ApplyDefaults();
    // The first consumer of that type, for tests and readers of the fresh components' fields.
    template <typename T> T* Get() const {
        for (const auto& config : configs)
            if (auto* found = dynamic_cast<T*>(config.get())) return found;
        return nullptr;
    }

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnFetchEnded(platform::analytics::TaskState state);
    engine::Routine ApplyRoutine();
    void ApplyPass();

    platform::analytics::RemoteConfigService service_;
};

}  // namespace dunmere::services
