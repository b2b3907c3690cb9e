/*
 * Renames a file to a name stamped with the current UTC second. A free name is sought first,
 * because a rename can replace an existing file.
 */
#include "platform/FileAside.hpp"

#include <chrono>
#include <cstdio>
#include <string>
#include <system_error>

#include <spdlog/spdlog.h>

#include "platform/DateTime.hpp"

namespace dunmere::platform {

namespace fs = std::filesystem;

std::optional<fs::path> MoveAside(const fs::path& file) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const DateTime t = DateTime::FromUnixMilliseconds(now);
    char stamp[32];
    // 5 March 2024, 07:08:09 gives 20240305T070809Z; it has no colons, which Windows bars from
    // file names.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02dZ", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    const std::string base = file.string() + ".corrupt-" + stamp;
    fs::path aside = base;
    std::error_code ec;
    // Further files in the same second get "-2", then "-3". An error in exists counts as free,
    // leaving the rename to report the trouble.
    for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(file, aside, ec);
    if (ec) {
        spdlog::error("cannot move the damaged file {} aside: {}", file.string(), ec.message());
        return std::nullopt;
    }
    return aside;
}

}  // namespace dunmere::platform
