// BreakableSourceDataSO is what designers say about one tier of a breakable source, for both kinds: how
// many items the weighted kind gives, the item either kind may leave in its cell when it breaks, and its
// items (weights for the weighted kind, counts for the fixed-list kind). The kind itself is the entry's
// Itemtype.
#pragma once

#include <vector>

#include "data/BaseItemDataSO.hpp"

namespace dunmere::data {

class BreakableSourceDataSO : public BaseItemDataSO {
public:
    // The designers' mark of a fixed-list entry; the kind comes from Itemtype and nothing reads this.
    bool isFixBreakable = false;
    // The weighted kind: how many items it gives.
    int32_t spawnCount = 0;
    // The source leaves dropItemId in its cell when it breaks.
    bool canDropItem = false;
    ItemId dropItemId;
    // The weighted kind: id and weight; the fixed-list kind: id and how many of it the source gives.
    std::vector<SpawnItemData> spawnItems;

    // The ids of spawnItems in order (the "generates" list, and the weighted draw's ids).
    std::vector<ItemId> GetSpwanItemList() const override;

protected:
    void ReadMembers(const ContentValue& j) override;
};

}  // namespace dunmere::data
