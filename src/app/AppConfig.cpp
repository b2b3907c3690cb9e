/*
 * Keeps one process-wide JSON object that Load replaces and the getters read, so code that asks
 * before any Load finds an empty object.
 */
#include "app/AppConfig.hpp"

#include <spdlog/spdlog.h>

#include "platform/FileBytes.hpp"
#include "platform/JsonParse.hpp"
#include "platform/Platform.hpp"

namespace dunmere::app {
namespace {
nlohmann::json& Config() {
    static nlohmann::json config = nlohmann::json::object();
    return config;
}
}  // namespace

bool AppConfig::Load(const std::string& path) {
    // Emptied first, so a failed second Load cannot leave the values of an earlier one in force.
    Config() = nlohmann::json::object();
    const std::optional<std::string> text = platform::ReadFileBytes(path);
    if (!text) {
        spdlog::warn("configuration {} not found; using the defaults", path);
        return false;
    }
    std::optional<nlohmann::json> parsed = platform::ParseJson<nlohmann::json>(*text);
    if (!parsed || !parsed->is_object()) {
        spdlog::warn("configuration {} is not a JSON object; using the defaults", path);
        return false;
    }
    Config() = std::move(*parsed);
    return true;
}

// The reference is to the shared object itself: a later Load changes what it shows and invalidates
// references to members inside it.
const nlohmann::json& AppConfig::Get() { return Config(); }

std::string AppConfig::String(const std::string& key, const std::string& fallback) {
    const auto& c = Config();
    auto it = c.find(key);
    return it != c.end() && it->is_string() ? it->get<std::string>() : fallback;
}

std::string AppConfig::DefaultPath() { return platform::Platform::Paths().ContentFile("config.json").string(); }

}  // namespace dunmere::app
