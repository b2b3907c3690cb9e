// StringToIntIdConvertor turns the names in imported tables into the game's ids and back, through one table
// that also shows the id ranges the game uses (currencies, chains, sources, chests, boosters, materials,
// hero chests, heroes, special chests, town task actions).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dunmere::devtools {

class StringToIntIdConvertor {
public:
    // Names and ids in their order; a name appears once, an id may appear under two names.
    static const std::vector<std::pair<std::string, int>>& stringToId();

    // The id of the name; 0 when the table lacks it.
    static int ConvertStringToIntId(std::string_view name);
    // The first name with that id in table order; empty when none has it.
    static std::string ConvertIntToStringId(int id);
};

}  // namespace dunmere::devtools
