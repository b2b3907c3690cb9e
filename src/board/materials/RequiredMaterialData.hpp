// RequiredMaterialData is one material need: an amount of one material that a town step costs or a
// material order stack still wants.
#pragma once

#include <cstdint>

namespace dunmere::board::materials {

struct RequiredMaterialData {
    int32_t materialId = 0;
    int32_t qty = 0;

    RequiredMaterialData() = default;
    RequiredMaterialData(int32_t materialId, int32_t qty) : materialId(materialId), qty(qty) {}
    bool operator==(const RequiredMaterialData&) const = default;
};

}  // namespace dunmere::board::materials
