// LayerMask names the 32 object layers (GameObject::layer) and builds bit masks from names, for the
// cameras' culling masks and for picking. Layer 0 is "Default" and layer 5 "UI"; the game names the
// others at boot (SetLayerName(8, "Board")).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dunmere::engine::world2d {

struct LayerMask {
    static constexpr uint32_t Everything = 0xFFFFFFFFu;
    static constexpr uint32_t Nothing = 0;

    uint32_t value = Everything;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}  // NOLINT: masks are plain bit sets
    constexpr operator uint32_t() const { return value; }  // NOLINT
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }

    // The mask of the named layers; unknown names log once and add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    // The layer of a name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" when it has none.
    static std::string LayerToName(int layer);
    // Names a layer (0..31); an empty name clears it.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace dunmere::engine::world2d
