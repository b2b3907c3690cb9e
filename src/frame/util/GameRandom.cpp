/*
 * Draws all its numbers from one Mersenne Twister that is made on first use and shared.
 */
#include "frame/util/GameRandom.hpp"

namespace dunmere::frame {

std::mt19937& GameRandom::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void GameRandom::Seed(uint32_t seed) { Generator().seed(seed); }

int GameRandom::Index(int count) {
    if (count <= 1) return 0;
    // Both bounds are inclusive, so a count of 3 gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(0, count - 1)(Generator());
}

double GameRandom::Unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(Generator()); }

}  // namespace dunmere::frame
