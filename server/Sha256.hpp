// SHA-256 of a byte string: the server signs area content with the same digest the game checks.
#pragma once

#include "platform/Sha256.hpp"

namespace dunmere::server {

using platform::Sha256Hex;

}  // namespace dunmere::server
