// SimpleItem is the plain merge item: it merges with its twin up to the last tier of its chain and does
// nothing when tapped. A new one, or one loaded from the save, counts as discovered.
#pragma once

#include "board/items/PlainItemKind.hpp"

namespace dunmere::board::items {

class SimpleItem : public PlainItemKind<ItemType::SimpleItem> {
protected:
    void AfterInit() override;
    void AfterLoad() override;
};

}  // namespace dunmere::board::items
