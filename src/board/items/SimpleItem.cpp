/*
 * Marks the item's id discovered in both hooks, which run once the asset is set.
 */
#include "board/items/SimpleItem.hpp"

#include "board/items/ItemKindServices.hpp"

namespace dunmere::board::items {

void SimpleItem::AfterInit() { services::AddToDiscovery(itemId()); }
void SimpleItem::AfterLoad() { services::AddToDiscovery(itemId()); }

}  // namespace dunmere::board::items
