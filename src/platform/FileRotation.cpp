/*
 * Renames a file to its ".1" sibling when the next append would exceed the limit.
 */
#include "platform/FileRotation.hpp"

#include <string>
#include <system_error>

#include <spdlog/spdlog.h>

namespace dunmere::platform {

namespace fs = std::filesystem;

fs::path RotatedName(const fs::path& file) {
    fs::path aside = file;
    aside.replace_filename(file.stem().string() + ".1" + file.extension().string());
    return aside;
}

bool RotateBeforeAppend(const fs::path& file, std::uintmax_t incoming, std::uintmax_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // With a limit of 100 and a size of 60, 40 more bytes stay and 41 rotate. A missing file gives
    // an error, so nothing moves.
    if (error || size == 0 || size + incoming <= maxBytes) return false;
    fs::rename(file, RotatedName(file), error);
    if (error) {
        spdlog::warn("{} could not be rotated: {}", file.string(), error.message());
        return false;
    }
    return true;
}

}  // namespace dunmere::platform
