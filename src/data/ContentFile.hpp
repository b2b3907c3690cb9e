// Reading the designers' data files under content/.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dunmere::data {

// The content folder's path of a relative name (an absolute path is kept as it is).
std::filesystem::path ContentPath(const std::filesystem::path& name);
// The whole text of a content file; none, with a log line naming `what`, when it cannot be read.
std::optional<std::string> ReadContentFile(const std::filesystem::path& name, const char* what);

}  // namespace dunmere::data
