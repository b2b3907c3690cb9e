// MaterialChestSpawner decides a material chest's next item: the front of the list the chest's record has
// prepared.
#pragma once

#include <optional>

#include "data/SpawnerDatas.hpp"

namespace dunmere::board::spawners {

class MaterialChestSpawner {
public:
    // The record stays owned by the chest and must outlive the spawner.
    explicit MaterialChestSpawner(data::MaterialChestPlayerData& playerData) : playerData(&playerData) {}

    // The record's first entry, removed from the record; none when the list is empty.
    std::optional<ItemId> DecideNextItem();

private:
    data::MaterialChestPlayerData* playerData;
};

}  // namespace dunmere::board::spawners
