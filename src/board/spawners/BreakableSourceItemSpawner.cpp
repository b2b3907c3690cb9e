/*
 * Picks ids by weight and charges each successful pick to the record's remaining count. A peeked
 * id is held until it is taken or forgotten, so the source can check it first.
 */
#include "board/spawners/BreakableSourceItemSpawner.hpp"

#include "board/sources/BreakableSourcePlayerData.hpp"
#include "board/spawners/SpawnerDraws.hpp"
#include "data/BreakableSourceDataSO.hpp"

namespace dunmere::board::spawners {

BreakableSourceItemSpawner::BreakableSourceItemSpawner(const data::BreakableSourceDataSO& asset,
                                                       sources::BreakableSourcePlayerData& record)
    : sourceDataSO(&asset), playerData(&record) {
    FillItemsProbability();
}

bool BreakableSourceItemSpawner::CanSpawnItem() const { return playerData->remainingSpawnCount > 0; }

void BreakableSourceItemSpawner::FillItemsProbability() {
    peeked.reset();
    itemsProbability = sourceDataSO->spawnItems;
}

std::vector<float> BreakableSourceItemSpawner::GetProbabilityList() const {
    std::vector<float> weights;
    // These are the raw weights, not shares of one: values 3 and 1 come out as 3 and 1, not 0.75
    // and 0.25.
    for (const auto& entry : itemsProbability) weights.push_back(static_cast<float>(entry.value));
    return weights;
}

std::optional<ItemId> BreakableSourceItemSpawner::PeekNextItem() {
    if (!peeked) peeked = PickByWeight(itemsProbability);
    return peeked;
}

std::optional<ItemId> BreakableSourceItemSpawner::DecideNextItem() {
    const auto next = PeekNextItem();
    peeked.reset();
    // A failed pick costs nothing. The count is not tested here, so ask CanSpawnItem before
    // drawing.
    if (next) --playerData->remainingSpawnCount;
    return next;
}

}  // namespace dunmere::board::spawners
