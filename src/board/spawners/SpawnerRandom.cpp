#include "board/spawners/SpawnerRandom.hpp"

#include <random>

namespace dunmere::board::spawners {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

int RandomIndex(int count) {
    if (count <= 1) return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(Generator());
}

void SeedSpawnerRandom(uint32_t seed) { Generator().seed(seed); }

}  // namespace dunmere::board::spawners
