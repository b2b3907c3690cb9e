/*
 * Keeps one process-wide table of layer names, created on first use, and looks names up in it to
 * build masks. Names are matched exactly, and renaming a layer does not alter masks already built.
 */
#include "engine/world2d/LayerMask.hpp"

#include <array>
#include <set>

#include <spdlog/spdlog.h>

namespace dunmere::engine::world2d {
namespace {

struct Names {
    std::array<std::string, 32> byLayer;
    std::set<std::string, std::less<>> warned;
    Names() {
        byLayer[0] = "Default";
        byLayer[5] = "UI";
    }
};

Names& Registry() {
    static Names n;
    return n;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    // If two layers share a name, the lower number wins.
    if (name.empty()) return -1;
    const auto& layers = Registry().byLayer;
    for (int i = 0; i < 32; ++i)
        if (layers[size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Registry().byLayer[size_t(layer)] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        spdlog::error("Layer {} couldn't be named '{}': layers are 0 to 31", layer, name);
        return;
    }
    Registry().byLayer[size_t(layer)] = std::move(name);
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            // "Default" and "UI" give 1 | 32 = 33.
            mask |= 1u << layer;
            continue;
        }
        // emplace reports true only on the first insertion, which limits the warning to one per
        // name.
        if (Registry().warned.emplace(name).second) spdlog::warn("Layer '{}' has no number; the mask skips it", name);
    }
    return mask;
}

}  // namespace dunmere::engine::world2d
