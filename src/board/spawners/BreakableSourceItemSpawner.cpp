#include "board/spawners/BreakableSourceItemSpawner.hpp"

#include "board/spawners/SpawnerDraws.hpp"

namespace dunmere::board::spawners {

BreakableSourceItemSpawner::BreakableSourceItemSpawner(const data::BreakableSourceDataSO& asset,
                                                       data::BreakableSourcePlayerData& record)
    : sourceDataSO(&asset), playerData(&record) {
    FillItemsProbability();
}

void BreakableSourceItemSpawner::FillItemsProbability() {
    itemsProbability = sourceDataSO->spawnItems;
}

std::vector<float> BreakableSourceItemSpawner::GetProbabilityList() const {
    std::vector<float> weights;
    for (const auto& entry : itemsProbability) weights.push_back(static_cast<float>(entry.value));
    return weights;
}

std::optional<ItemId> BreakableSourceItemSpawner::DecideNextItem() {
    const auto next = PickByWeight(itemsProbability);
    if (next) --playerData->remainingSpawnCount;
    return next;
}

}  // namespace dunmere::board::spawners
