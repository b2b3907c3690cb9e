// RequiredMaterialData is one material requirement of the town's steps: which material and how many. The
// record is the board's materials' own, which the town shares.
#pragma once

#include "board/materials/RequiredMaterialData.hpp"

namespace dunmere::town {

using RequiredMaterialData = board::materials::RequiredMaterialData;

}  // namespace dunmere::town
