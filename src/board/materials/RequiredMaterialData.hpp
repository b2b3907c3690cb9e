// RequiredMaterialData is one material need: an amount of one material that a town step costs or a
// material order stack still wants. The town and the board share the one record.
#pragma once

#include "town/RequiredMaterialData.hpp"

namespace dunmere::board::materials {

using RequiredMaterialData = town::RequiredMaterialData;

}  // namespace dunmere::board::materials
