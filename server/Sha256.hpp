// SHA-256 of a byte string, so area downloads carry a checksum the game can verify.
#pragma once

#include <string>
#include <string_view>

namespace dunmere::server {

// Lower-case hexadecimal digest (64 characters).
std::string Sha256Hex(std::string_view data);

}  // namespace dunmere::server
