// HeroChestSpawner decides a hero chest's next item from the quantities left in its saved record.
#pragma once

#include "board/spawners/QuantityChestSpawner.hpp"
#include "data/SpawnerDatas.hpp"

namespace dunmere::board::spawners {

using HeroChestSpawner = QuantityChestSpawner<data::HeroChestDataSO, data::HeroChestPlayerData>;

}  // namespace dunmere::board::spawners
