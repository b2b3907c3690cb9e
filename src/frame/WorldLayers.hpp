// The layers of the 2D world that the game's two cameras draw: the town's and the board's. Objects are
// put on one of them so that only its camera shows them.
#pragma once

namespace dunmere::frame {

inline constexpr int TOWN_LAYER = 8;
inline constexpr int BOARD_LAYER = 9;

}  // namespace dunmere::frame
