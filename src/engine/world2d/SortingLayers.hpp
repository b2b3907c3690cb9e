// SortingLayers is the game's list of named sorting layers in draw order (first drawn at the back).
// "Default" always exists; the game adds its own ("Background", "Board", "Items", "Effects") at boot.
// A layer is kept by id in renderers, so that reordering the list never breaks a reference; an unknown
// name logs once and sorts as Default.
#pragma once

#include <string>
#include <vector>

namespace dunmere::engine::world2d {

class SortingLayers {
public:
    static constexpr int DefaultId = 0;

    // Replaces the order with these names (Default is kept where listed, or put first). Ids of names
    // that already existed are kept; new names get new ids.
    static void SetOrder(const std::vector<std::string>& namesBackToFront);
    // Adds a layer in front of every other one (or returns the id it already has).
    static int Add(const std::string& name);

    // The id of a name; unknown names log once and give Default.
    static int NameToId(const std::string& name);
    static bool Exists(const std::string& name);
    // The name of an id; "Default" for unknown ids.
    static const std::string& IdToName(int id);
    // Position in the draw order (0 at the back); unknown ids sort as Default.
    static int ValueOf(int id);

    static std::vector<std::string> Names();  // in draw order
};

}  // namespace dunmere::engine::world2d
