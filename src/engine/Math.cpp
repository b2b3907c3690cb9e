/*
 * Parses a "#" hex string into a colour with channels from 0 to 1.
 */
#include "engine/Math.hpp"

#include <cstdlib>
#include <cstring>

namespace dunmere::engine {

Color Color::FromHex(const char* hex) {
    if (hex == nullptr || hex[0] != '#') return White();
    const size_t n = std::strlen(hex + 1);
    if (n != 6 && n != 8) return White();
    char* end = nullptr;
    const unsigned long v = std::strtoul(hex + 1, &end, 16);
    if (end != hex + 1 + n) return White();
    // Six digits get an opaque alpha byte: FF8000 becomes FF8000FF, giving g = 128/255 and a = 1.
    const unsigned long rgba = n == 6 ? (v << 8) | 0xFF : v;
    return {((rgba >> 24) & 0xFF) / 255.f, ((rgba >> 16) & 0xFF) / 255.f, ((rgba >> 8) & 0xFF) / 255.f,
            (rgba & 0xFF) / 255.f};
}

}  // namespace dunmere::engine
