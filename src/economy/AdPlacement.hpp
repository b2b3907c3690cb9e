// AdPlacement names each place in the game that offers a rewarded advertisement; saved as its number,
// and by its name where it keys a saved map.
#pragma once

#include "platform/JsonRecord.hpp"

namespace dunmere::economy {

enum class AdPlacement {
    None = 0,
    ClaimBubble = 1,
    ChestTimerSkip = 2,
    HeroChestTimerSkip = 3,
    HotSaleRefresh = 4,
    SourceRecharge = 5,
    EnergyPurchase = 6,
    TreasureHunt = 7,
};
DUNMERE_ENUM_NAMES(AdPlacement, None, ClaimBubble, ChestTimerSkip, HeroChestTimerSkip, HotSaleRefresh, SourceRecharge,
                   EnergyPurchase, TreasureHunt)

}  // namespace dunmere::economy
