// The two kinds of item that the spawner tests' sources give.
#pragma once

#include "board/BoardIds.hpp"

namespace dunmere::board::spawners::testing {

inline const ItemId A{16, 1}, B{16, 2};

}  // namespace dunmere::board::spawners::testing
