// StaticChestItem is a chest of fixed, designer-set contents, opened first when its data asks for a timer.
#pragma once

#include "board/items/QuantityChestItem.hpp"

namespace dunmere::board::items {

class StaticChestItem final
    : public QuantityChestItem<ItemType::StaticChestItem, StaticChestDataSO, StaticChestPlayerData> {};

}  // namespace dunmere::board::items
