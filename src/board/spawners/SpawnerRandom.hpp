// The random draws of the board's spawners: the game's one generator (frame::GameRandom), which tests
// can seed to make a draw order repeatable.
#pragma once

#include <cstdint>

namespace dunmere::board::spawners {

// A uniform whole number from 0 to count - 1; 0 when count is 0 or less.
int RandomIndex(int count);
void SeedSpawnerRandom(uint32_t seed);

}  // namespace dunmere::board::spawners
