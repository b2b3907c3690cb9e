#include "platform/Platform.hpp"

#include <optional>

#include "platform/SqliteKeyValueStore.hpp"

namespace dunmere::platform {

namespace {
struct Services {
    std::shared_ptr<KeyValueStore> keyValues;
    std::shared_ptr<platform::Clock> clock;
    std::optional<AppPaths> paths;
};

Services& TheServices() {
    static Services services;
    return services;
}
}  // namespace

AppPaths& Platform::Paths() {
    auto& s = TheServices();
    if (!s.paths) s.paths.emplace();
    return *s.paths;
}

KeyValueStore& Platform::KeyValues() {
    auto& s = TheServices();
    if (!s.keyValues) {
        Paths().EnsureDataDir();
        s.keyValues = std::make_shared<SqliteKeyValueStore>(SqliteKeyValueStore::FileIn(Paths().DataDir()));
    }
    return *s.keyValues;
}

platform::Clock& Platform::Clock() {
    auto& s = TheServices();
    if (!s.clock) s.clock = std::make_shared<SystemClock>();
    return *s.clock;
}

void Platform::SetKeyValues(std::shared_ptr<KeyValueStore> store) {
    TheServices().keyValues = std::move(store);
}
void Platform::SetClock(std::shared_ptr<platform::Clock> clock) {
    TheServices().clock = std::move(clock);
}
void Platform::SetPaths(AppPaths paths) {
    TheServices().paths = std::move(paths);
}

void Platform::Reset() {
    TheServices() = Services{};
}

}  // namespace dunmere::platform
