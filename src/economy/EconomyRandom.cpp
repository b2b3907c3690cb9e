/*
 * Keeps one generator inside a function, created on first use, so reseeding it fixes the sequence
 * that both kinds of draw take from.
 */
#include "economy/EconomyRandom.hpp"

#include <random>

namespace dunmere::economy {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

int RandomRange(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: bounds 1 and 4 give 1, 2 or 3.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float RandomRange(float a, float b) {
    if (a == b) return a;
    if (b < a) std::swap(a, b);
    return std::uniform_real_distribution<float>(a, b)(Generator());
}

void SeedEconomyRandom(uint32_t seed) { Generator().seed(seed); }

}  // namespace dunmere::economy
