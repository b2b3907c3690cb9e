// Where the scene builders find the designers' content files.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Platform.hpp"

namespace dunmere::scenes {

inline std::filesystem::path ContentFile(const std::string& name) { return platform::Platform::Paths().ContentFile(name); }

}  // namespace dunmere::scenes
