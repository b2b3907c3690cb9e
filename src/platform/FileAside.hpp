// Keeps a damaged file of the player's for a later look instead of deleting it.
#pragma once

#include <filesystem>
#include <optional>

namespace dunmere::platform {

// Renames the file to "<file>.corrupt-<UTC time>" (a counter is added if that name is taken) and returns the
// new name; nullopt (logged) when it cannot be renamed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

}  // namespace dunmere::platform
