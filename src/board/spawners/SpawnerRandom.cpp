/*
 * Forwards index draws and seeding to GameRandom, so the spawners keep no random state here.
 */
#include "board/spawners/SpawnerRandom.hpp"

#include "frame/util/GameRandom.hpp"

namespace dunmere::board::spawners {

int RandomIndex(int count) { return frame::GameRandom::Index(count); }

void SeedSpawnerRandom(uint32_t seed) { frame::GameRandom::Seed(seed); }

}  // namespace dunmere::board::spawners
