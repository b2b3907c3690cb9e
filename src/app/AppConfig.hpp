// AppConfig holds what the program was started with: the parsed configuration file (server addresses and
// settings), the content folder and the player's data folder. The game reads it; the shell fills it.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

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

    static const std::string& ContentDir();
    static const std::string& DataDir();
    static void SetDataDir(std::string dir);
    // The default configuration file: <content>/config.json.
    static std::string DefaultPath();
    // The player's data folder when none is given: $XDG_DATA_HOME/dunmere or ~/.local/share/dunmere.
    static std::string DefaultDataDir();
};

}  // namespace dunmere::app
