// GameState says where the player is: nowhere yet (start-up), in the town, or on the board.
#pragma once

namespace dunmere::frame {

enum class GameState { None = 0, Meta = 1, Gameplay = 2 };

}  // namespace dunmere::frame
