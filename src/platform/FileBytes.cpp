/*
 * Reads a file into a string in binary mode, and replaces one by renaming a finished ".part"
 * sibling over it.
 */
#include "platform/FileBytes.hpp"

#include <fstream>
#include <sstream>

namespace dunmere::platform {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    std::error_code error;
    // The error code overload makes a missing path a plain false instead of an exception.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

bool WriteFileWhole(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path part = path.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        // The flush is tested too, as buffered bytes can fail there; the target is still untouched
        // then.
        if (!out || !out.write(bytes.data(), std::streamsize(bytes.size())) || !out.flush()) return false;
    }
    std::filesystem::rename(part, path, error);
    return !error;
}

}  // namespace dunmere::platform
