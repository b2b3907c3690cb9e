// GameRandom is the generator behind the game's chance: weighted picks, shuffled patterns and drawn
// chests. It starts from the device's entropy; tests seed it so that a run of the game repeats.
#pragma once

#include <cstdint>
#include <random>

namespace dunmere::frame {

class GameRandom {
public:
    static std::mt19937& Generator();
    // From here on every draw follows the seed.
    static void Seed(uint32_t seed);
    // A whole number in [0, count); 0 when count is 1 or less.
    static int Index(int count);
    // A number in [0, 1).
    static double Unit();
};

}  // namespace dunmere::frame
