#include "frame/util/ProbabilityCalculator.hpp"

#include "frame/util/GameRandom.hpp"

namespace dunmere::frame {

std::optional<int> ProbabilityCalculator::Calculate(const std::vector<float>& probabilityList) {
    return CalculateFor(probabilityList, GameRandom::Unit());
}

std::optional<int> ProbabilityCalculator::CalculateFor(const std::vector<float>& probabilityList, double draw) {
    double total = 0;
    std::optional<int> lastPositive;
    for (size_t i = 0; i < probabilityList.size(); ++i)
        if (probabilityList[i] > 0) {
            total += probabilityList[i];
            lastPositive = static_cast<int>(i);
        }
    if (!lastPositive) return std::nullopt;
    if (draw < 0) draw = 0;
    double r = total * draw;
    for (size_t i = 0; i < probabilityList.size(); ++i) {
        const double w = probabilityList[i];
        if (w <= 0) continue;
        if (r < w) return static_cast<int>(i);
        r -= w;
    }
    // Rounding can leave r at the very end of the total: the last entry that can be drawn takes it.
    return lastPositive;
}

}  // namespace dunmere::frame
