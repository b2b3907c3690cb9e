/*
 * Resolves names against the content folder and reads a whole file into a string.
 */
#include "data/ContentFile.hpp"

#include <fstream>
#include <sstream>

#include <spdlog/spdlog.h>

#include "platform/Platform.hpp"

namespace dunmere::data {

std::filesystem::path ContentPath(const std::filesystem::path& name) {
    return name.is_absolute() ? name : platform::Platform::Paths().ContentFile(name);
}

std::optional<std::string> ReadContentFile(const std::filesystem::path& name, const char* what) {
    const std::filesystem::path file = ContentPath(name);
    // Binary mode keeps the bytes as stored, with no line-ending translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        spdlog::error("{}: {} cannot be read", what, file.string());
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file sets only the fail bit of text, so the result is an empty string, not nullopt.
    text << in.rdbuf();
    return text.str();
}

}  // namespace dunmere::data
