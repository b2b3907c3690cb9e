// AppConfig holds the configuration file the program was started with (server addresses and settings).
// The shell reads it at start-up; the game asks it for values. Folders are in platform::AppPaths.
#pragma once

#include <string>

#include "platform/Json.hpp"

namespace dunmere::app {

class AppConfig {
public:
    // Reads a JSON object from path; a missing or malformed file logs one line and leaves the defaults
    // (an empty object). Returns whether the file was read.
    static bool Load(const std::string& path);
    // The configuration as read (an empty object by default).
    static const nlohmann::json& Get();
    // A string member of the configuration, or fallback when it is absent or not a string.
    static std::string String(const std::string& key, const std::string& fallback = {});
    // The default configuration file: <content>/config.json.
    static std::string DefaultPath();
};

}  // namespace dunmere::app
