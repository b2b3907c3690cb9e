/*
 * Fills a new breakable source's record with its asset's id and spawn count, the supply it starts
 * from.
 */
#include "board/sources/BreakableSourceItem.hpp"

namespace dunmere::board::sources {

void BreakableSourceItem::SetInitialPlayerData() {
    itemPlayerData = std::make_unique<BreakableSourcePlayerData>();
    itemPlayerData->itemId = itemDataSO->itemId;
    itemPlayerData->remainingSpawnCount = itemDataSO->spawnCount;
}

}  // namespace dunmere::board::sources
