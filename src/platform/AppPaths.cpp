/*
 * Holds the data and content folders and derives their defaults from the environment and a
 * build-time macro. Only EnsureDataDir touches the disk, so call it before writing to a data
 * folder that may not exist.
 */
#include "platform/AppPaths.hpp"

#include <cstdlib>
#include <system_error>

#include <spdlog/spdlog.h>

#ifndef DUNMERE_CONTENT_DIR
#define DUNMERE_CONTENT_DIR "content"
#endif

namespace dunmere::platform {

namespace fs = std::filesystem;

AppPaths::AppPaths() : AppPaths(DefaultDataDir(), DefaultContentDir()) {}

AppPaths::AppPaths(fs::path dataDir, fs::path contentDir)
    : dataDir_(std::move(dataDir)), contentDir_(std::move(contentDir)) {}

bool AppPaths::EnsureDataDir() const {
    std::error_code ec;
    // Returns false for a folder that already exists too, so failure is read from the error code.
    fs::create_directories(dataDir_, ec);
    if (ec) {
        spdlog::error("cannot create the data folder {}: {}", dataDir_.string(), ec.message());
        return false;
    }
    return true;
}

fs::path AppPaths::DefaultDataDir() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "dunmere";
    // An empty HOME counts as unset, since joining onto it would give a path relative to the
    // working directory.
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/dunmere";
    return fs::path("dunmere-data");
}

fs::path AppPaths::DefaultContentDir() {
    return fs::path(DUNMERE_CONTENT_DIR);
}

}  // namespace dunmere::platform
