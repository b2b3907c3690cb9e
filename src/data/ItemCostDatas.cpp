#include "data/ItemCostDatas.hpp"

#include <algorithm>

namespace dunmere::data {

int32_t ItemCostDatas::ByTier(const std::vector<int32_t>& table, int32_t tier) {
    if (table.empty() || tier < 1) return 0;
    // A tier beyond the chain's end is priced like the last configured tier.
    const size_t index = std::min(size_t(tier), table.size()) - 1;
    return table[index];
}

}  // namespace dunmere::data
