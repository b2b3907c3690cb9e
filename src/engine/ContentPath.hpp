// ContentPath turns a name from the game's data (a sprite or a sound event) into a file path below a
// content folder, so that no name can reach outside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dunmere::engine {

// "tiles/red" -> "tiles/red"; characters other than letters, digits, '.', '-', '_' and ' ' become '_'
// (so "sfx:merge" -> "sfx_merge"). Refused (nullopt): empty names, absolute names, empty, "." and ".."
// path components.
std::optional<std::string> ContentRelativePath(std::string_view name);

// A sound event name as a path without extension: a leading "event:/" is dropped, the rest is mapped
// as above ("event:/UI/Click" -> "UI/Click").
std::optional<std::string> SoundEventPath(std::string_view eventName);

}  // namespace dunmere::engine
