// StaticChestSpawner decides a static chest's next item from the quantities left in its saved record.
#pragma once

#include "board/spawners/QuantityChestSpawner.hpp"
#include "data/SpawnerDatas.hpp"

namespace dunmere::board::spawners {

using StaticChestSpawner = QuantityChestSpawner<data::StaticChestDataSO, data::StaticChestPlayerData>;

}  // namespace dunmere::board::spawners
