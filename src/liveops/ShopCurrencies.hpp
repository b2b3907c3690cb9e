// The currency numbers the shop and the energy purchase trade in.
#pragma once

namespace dunmere::liveops {

inline constexpr int ENERGY_CURRENCY = 3;
inline constexpr int GEMS_CURRENCY = 5;

}  // namespace dunmere::liveops
