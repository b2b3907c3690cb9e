#include "app/AppConfig.hpp"

#include <cstdlib>
#include <fstream>

#include <spdlog/spdlog.h>

namespace dunmere::app {
namespace {
struct State {
    nlohmann::json config = nlohmann::json::object();
    std::string contentDir = DUNMERE_CONTENT_DIR;
    std::string dataDir;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool AppConfig::Load(const std::string& path) {
    S().config = nlohmann::json::object();
    std::ifstream in(path);
    if (!in) {
        spdlog::warn("configuration {} not found; using the defaults", path);
        return false;
    }
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        spdlog::warn("configuration {} is not a JSON object; using the defaults", path);
        return false;
    }
    S().config = std::move(parsed);
    return true;
}

const nlohmann::json& AppConfig::Get() { return S().config; }

std::string AppConfig::String(const std::string& key, const std::string& fallback) {
    const auto& c = S().config;
    auto it = c.find(key);
    return it != c.end() && it->is_string() ? it->get<std::string>() : fallback;
}

const std::string& AppConfig::ContentDir() { return S().contentDir; }
const std::string& AppConfig::DataDir() { return S().dataDir; }
void AppConfig::SetDataDir(std::string dir) { S().dataDir = std::move(dir); }
std::string AppConfig::DefaultPath() { return S().contentDir + "/config.json"; }

std::string AppConfig::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/dunmere";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/dunmere";
    return "dunmere-data";
}

}  // namespace dunmere::app
