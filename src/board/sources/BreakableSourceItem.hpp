// BreakableSourceItem is the weighted breakable source: it gives its asset's spawnCount items, each drawn
// by weight with replacement (the spawner lowers the remaining count), then breaks.
#pragma once

#include "board/sources/BreakableSourceBase.hpp"
#include "board/sources/BreakableSourcePlayerData.hpp"
#include "board/spawners/BreakableSourceItemSpawner.hpp"

namespace dunmere::board::sources {

class BreakableSourceItem : public BreakableSourceOf<ItemType::BreakableSource, BreakableSourcePlayerData,
                                                     spawners::BreakableSourceItemSpawner> {
protected:
    void SetInitialPlayerData() override;
};

}  // namespace dunmere::board::sources
