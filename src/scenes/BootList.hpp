// BootList is the boot scene's manager list as designers write it: each manager by catalog name, with
// the loading type of its gate, in start-up order.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/ManagerInstanceLoader.hpp"

namespace dunmere::scenes {

struct BootListEntry {
    std::string name;
    frame::LoadingType loadingType = frame::LoadingType::Auto;
};

struct BootList {
    std::vector<BootListEntry> managers;

    // Reads {"managers": [{"name": "...", "loadingType": "Auto" | "Manual"}, ...]}. A file that is missing,
    // broken or leaves no manager is named in an error line and gives none; a bad entry is named and left
    // out, a loading type that does not read keeps Auto.
    static std::optional<BootList> Load(const std::filesystem::path& file);
    static std::optional<BootList> Parse(const std::string& text, const std::string& file = "boot list");
};

}  // namespace dunmere::scenes
