/*
 * Translates between character ids and names through one table, in which a name's position is its
 * id.
 */
#include "devtools/DeveloperNames.hpp"

#include <array>

namespace dunmere::devtools {

namespace {
// Inserting a name anywhere but at the end shifts the ids of those after it.
constexpr std::array<const char*, 20> NAMES = {
    "None",   "Alex", "Mia",    "Eli",    "Tom",       "Lucas",        "CaptainDrell", "Emma",   "OfficerYelm", "Eric",
    "Jason",  "Sophia", "Camila", "ProfOsric", "UncleKestrix", "MorikoBanker", "Liam",   "William",     "Amelia", "Emily"};
}

std::string CharacterIdName(int characterId) {
    if (characterId >= 0 && characterId < int(NAMES.size())) return NAMES[characterId];
    return std::to_string(characterId);
}

int CharacterIdFromName(const std::string& name) {
    // The match is exact. An id past the table does not come back: 25 gives "25", which reads as
    // 0.
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (name == NAMES[i]) return int(i);
    return 0;
}

}  // namespace dunmere::devtools
