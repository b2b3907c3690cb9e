// BreakableFixSourceItem is the fixed-list breakable source: it gives exactly the items of its asset's
// list, in random order without replacement, then breaks.
#pragma once

#include "board/sources/BreakableSourceBase.hpp"
#include "board/sources/BreakableSourcePlayerData.hpp"
#include "board/spawners/BreakableFixSourceItemSpawner.hpp"

namespace dunmere::board::sources {

class BreakableFixSourceItem : public BreakableSourceOf<ItemType::FixBreakableSource, BreakableFixSourcePlayerData,
                                                        spawners::BreakableFixSourceItemSpawner> {
protected:
    void SetInitialPlayerData() override;
    // The drawn id's count in the record falls with each item.
    BaseItem* TakeNextItem() override;
};

}  // namespace dunmere::board::sources
