// RequiredMaterialData is one material need: an amount of one material that a town step costs or a
// material order stack still wants. The board and the town share the one record; the board's materials
// own it.
#pragma once

namespace dunmere::board::materials {

struct RequiredMaterialData {
    int materialId = 0;
    int qty = 0;

    bool operator==(const RequiredMaterialData&) const = default;
};

}  // namespace dunmere::board::materials
