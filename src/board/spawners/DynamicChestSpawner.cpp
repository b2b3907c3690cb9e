/*
 * Picks an id by weight and holds it between peek and decide, so both give the same item. It reads
 * the asset's list in place and leaves lowering the record's count to the chest.
 */
#include "board/spawners/DynamicChestSpawner.hpp"

#include "board/spawners/SpawnerDraws.hpp"

namespace dunmere::board::spawners {

DynamicChestSpawner::DynamicChestSpawner(const data::DynamicChestDataSO& asset,
                                         data::DynamicChestPlayerData& record)
    : spawnItemDatas(&asset.spawnDatas), playerData(&record) {}

std::vector<float> DynamicChestSpawner::GetProbabilityList() const {
    std::vector<float> weights;
    for (const auto& entry : *spawnItemDatas) weights.push_back(static_cast<float>(entry.value));
    return weights;
}

std::optional<ItemId> DynamicChestSpawner::PeekNextItem() {
    // Draws only when nothing is held, so repeated peeks do not reroll.
    if (!chosen_) chosen_ = PickByWeight(*spawnItemDatas);
    return chosen_;
}

std::optional<ItemId> DynamicChestSpawner::DecideNextItem() {
    const std::optional<ItemId> next = PeekNextItem();
    chosen_.reset();
    return next;
}

}  // namespace dunmere::board::spawners
