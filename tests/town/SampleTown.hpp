// Ids of the sample area that the town tests name, and the length of one test frame.
#pragma once

#include "support/GameHarness.hpp"

namespace dunmere::town::testing {

inline constexpr int BAKERY = 1, WELL = 2, MARKET = 3;       // buildings
inline constexpr int BRICK = 201, WOOD = 202, WINDOW = 203;  // materials
inline constexpr double FRAME = support::GameHarness::FrameSeconds;

}  // namespace dunmere::town::testing
