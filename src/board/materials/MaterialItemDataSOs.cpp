/*
 * Fills the material assets from catalogue content: a nested reward object for an item tier, and
 * for a chest a list of tier lists whose index is the priority.
 */
#include "board/materials/MaterialItemDataSOs.hpp"

namespace dunmere::board::materials {

void MaterialItemDataSO::ReadMembers(const data::ContentValue& j) {
    const data::ContentValue reward = j["materialReward"];
    reward.ReadMember("materialId", materialReward.materialId);
    reward.ReadMember("quantity", materialReward.quantity);
}

void MaterialChestDataSO::ReadMembers(const data::ContentValue& j) {
    // Cleared first, so that reading again replaces the lists instead of adding to them.
    priorityWiseTiers.clear();
    for (const data::ContentValue& level : j["priorityWiseTiers"].Elements()) {
        std::vector<int32_t> tiers;
        level.Read(tiers);
        priorityWiseTiers.push_back(std::move(tiers));
    }
}

}  // namespace dunmere::board::materials
