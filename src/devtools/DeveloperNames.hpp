// The characters' names as the developer panel lists them (the names of CharacterId), and back.
#pragma once

#include <string>

namespace dunmere::devtools {

// "CaptainDrell" for 6; the number itself for an id without a name.
std::string CharacterIdName(int characterId);
// 6 for "CaptainDrell"; 0 (None) for a text that names no character.
int CharacterIdFromName(const std::string& name);

}  // namespace dunmere::devtools
