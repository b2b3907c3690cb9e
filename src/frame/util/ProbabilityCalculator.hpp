// ProbabilityCalculator picks an index of a list by weight, as the breakable sources and dynamic chests do.
#pragma once

#include <optional>
#include <vector>

namespace dunmere::frame {

class ProbabilityCalculator {
public:
    // Draws in [0, 1) from GameRandom and returns the index whose share of the total weight holds the draw. Entries of
    // weight 0 (or below) are never returned; an empty list or one without any positive weight gives none,
    // which callers must handle.
    static std::optional<int> Calculate(const std::vector<float>& probabilityList);
    // The same pick for a given draw in [0, 1) (tests, and callers with their own generator).
    static std::optional<int> CalculateFor(const std::vector<float>& probabilityList, double draw);
};

}  // namespace dunmere::frame
