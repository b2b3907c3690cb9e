// Whole files as bytes: read at once, and written beside the target then renamed, so a file is either
// its old self, its new self or absent, never half written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dunmere::platform {

// None when the path is not a regular file or cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);
// Makes the folder when needed; false when the bytes could not be stored.
bool WriteFileWhole(const std::filesystem::path& path, const std::string& bytes);

}  // namespace dunmere::platform
