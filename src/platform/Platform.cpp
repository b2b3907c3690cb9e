/*
 * Holds the services in one shared struct, and each getter makes its service when it finds the
 * slot empty. The store and the device info take their folder from Paths() as they are made, so a
 * later SetPaths does not move them. The getters answer references into what the struct holds, and
 * the setters replace it.
 */
#include "platform/Platform.hpp"

#include <optional>

#include "platform/CurlHttpClient.hpp"
#include "platform/SqliteKeyValueStore.hpp"

namespace dunmere::platform {

namespace {
struct Services {
    std::shared_ptr<KeyValueStore> keyValues;
    std::shared_ptr<platform::Clock> clock;
    std::optional<AppPaths> paths;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<DeviceInfo> device;
    std::shared_ptr<platform::Links> links;
};

Services& TheServices() {
    static Services services;
    return services;
}
}  // namespace

AppPaths& Platform::Paths() {
    auto& s = TheServices();
    // AppPaths is held by value, so the optional marks whether it has been made or set.
    if (!s.paths) s.paths.emplace();
    return *s.paths;
}

KeyValueStore& Platform::KeyValues() {
    auto& s = TheServices();
    if (!s.keyValues) {
        // Comes before the store is made, since its file lies in this folder.
        Paths().EnsureDataDir();
        s.keyValues = std::make_shared<SqliteKeyValueStore>(SqliteKeyValueStore::FileIn(Paths().DataDir()));
    }
    return *s.keyValues;
}

// Null until KeyValues() has made a store or SetKeyValues has put one in.
KeyValueStore* Platform::KeyValuesIfMade() { return TheServices().keyValues.get(); }

platform::Clock& Platform::Clock() {
    auto& s = TheServices();
    if (!s.clock) s.clock = std::make_shared<SystemClock>();
    return *s.clock;
}

HttpClient& Platform::Http() {
    auto& s = TheServices();
    if (!s.http) s.http = std::make_shared<CurlHttpClient>();
    return *s.http;
}

DeviceInfo& Platform::Device() {
    auto& s = TheServices();
    if (!s.device) s.device = std::make_shared<DeviceInfo>(Paths().DataDir());
    return *s.device;
}

platform::Links& Platform::Links() {
    auto& s = TheServices();
    if (!s.links) s.links = std::make_shared<platform::Links>();
    return *s.links;
}

void Platform::SetKeyValues(std::shared_ptr<KeyValueStore> store) {
    // A reference from an earlier KeyValues() dangles after this unless someone else shares the
    // old store. Setting null makes the next KeyValues() build the default.
    TheServices().keyValues = std::move(store);
}
void Platform::SetClock(std::shared_ptr<platform::Clock> clock) {
    TheServices().clock = std::move(clock);
}
void Platform::SetPaths(AppPaths paths) {
    TheServices().paths = std::move(paths);
}

void Platform::SetHttp(std::shared_ptr<HttpClient> http) {
    TheServices().http = std::move(http);
}
void Platform::SetDevice(std::shared_ptr<DeviceInfo> device) {
    TheServices().device = std::move(device);
}
void Platform::SetLinks(std::shared_ptr<platform::Links> links) {
    TheServices().links = std::move(links);
}

void Platform::Reset() {
    // Paths set with SetPaths are dropped too, so a chosen data folder must be set again before
    // the next KeyValues() or Device().
    TheServices() = Services{};
}

}  // namespace dunmere::platform
