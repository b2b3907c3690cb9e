/*
 * Keeps the record of a fixed-list source in step with its draws, from the full list at creation
 * to the last item.
 */
#include "board/sources/BreakableFixSourceItem.hpp"

namespace dunmere::board::sources {

void BreakableFixSourceItem::SetInitialPlayerData() {
    itemPlayerData = std::make_unique<BreakableFixSourcePlayerData>();
    itemPlayerData->itemId = itemDataSO->itemId;
    itemPlayerData->ResetItemSpawnDatas(itemDataSO->spawnItems);
}

BaseItem* BreakableFixSourceItem::TakeNextItem() {
    BaseItem* item = BreakableSourceOf::TakeNextItem();
    // Counted by the id of the item really made; a failed draw leaves the record as it was.
    if (item) itemPlayerData->OnItemSpawn(item->itemId());
    return item;
}

}  // namespace dunmere::board::sources
