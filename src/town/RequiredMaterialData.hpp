// RequiredMaterialData is one material requirement of the town's steps: which material and how many.
#pragma once

namespace dunmere::town {

struct RequiredMaterialData {
    int materialId = 0;
    int qty = 0;

    bool operator==(const RequiredMaterialData&) const = default;
};

}  // namespace dunmere::town
