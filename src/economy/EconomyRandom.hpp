// The random draws of the economy (reward chests, the scatter of flying icons): one generator, seeded
// once per run, that tests can seed to make a roll repeatable.
#pragma once

#include <cstdint>

namespace dunmere::economy {

// A whole number from min (inclusive) to max (exclusive); equal bounds, or a max below min, give min.
int RandomRange(int min, int max);
// A fraction uniformly between the two bounds (in either order).
float RandomRange(float a, float b);
void SeedEconomyRandom(uint32_t seed);

}  // namespace dunmere::economy
