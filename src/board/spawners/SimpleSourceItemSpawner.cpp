#include "board/spawners/SimpleSourceItemSpawner.hpp"

#include "board/sources/SimpleSourcePlayerData.hpp"
#include "board/spawners/SpawnerRandom.hpp"
#include "data/SimpleSourceDataSO.hpp"
#include "frame/util/Extension.hpp"

namespace dunmere::board::spawners {

SimpleSourceItemSpawner::SimpleSourceItemSpawner(const data::SimpleSourceDataSO& asset,
                                                 sources::SimpleSourcePlayerData& record)
    : sourceDataSO(&asset), playerData(&record) {
    FillAvailableItems();
}

void SimpleSourceItemSpawner::FillAvailableItems() {
    for (const auto& entry : playerData->itemSpawnDatas)
        for (int32_t i = 0; i < entry.count; ++i) availableItems.push_back(entry.itemId);
    frame::Extension::Shuffle(availableItems);
}

void SimpleSourceItemSpawner::ResetAvailableItems() {
    availableItems.clear();
    playerData->ResetItemSpawnDatas(sourceDataSO->spawnItemDatas);
    FillAvailableItems();
}

bool SimpleSourceItemSpawner::CanDecideNextItem() const {
    if (!availableItems.empty()) return true;
    for (const auto& entry : sourceDataSO->spawnItemDatas)
        if (entry.value > 0) return true;
    return false;
}

std::optional<ItemId> SimpleSourceItemSpawner::DecideNextItem() {
    if (availableItems.empty()) ResetAvailableItems();
    if (availableItems.empty()) return std::nullopt;
    const int index = RandomIndex(static_cast<int>(availableItems.size()));
    const ItemId next = availableItems[static_cast<size_t>(index)];
    availableItems.erase(availableItems.begin() + index);
    return next;
}

}  // namespace dunmere::board::spawners
