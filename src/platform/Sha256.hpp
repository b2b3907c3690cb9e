// SHA-256 of a byte string, so area downloads carry a checksum that the game verifies.
#pragma once

#include <string>
#include <string_view>

namespace dunmere::platform {

// Lower-case hexadecimal digest (64 characters).
std::string Sha256Hex(std::string_view data);

}  // namespace dunmere::platform
