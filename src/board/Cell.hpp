// Cell is one board position: a component on the cell's scene object that holds at most one item.
#pragma once

#include "board/BaseItem.hpp"
#include "board/BoardIds.hpp"
#include "engine/Component.hpp"

namespace dunmere::board {

class Cell : public engine::Component {
public:
    CellId cellId;

    BaseItem* baseItem() const { return baseItem_.Get(); }
    bool IsEmpty() const { return baseItem_.Get() == nullptr; }

    // Low level: the cell only remembers the item (the board's cell operations build on it).
    void AssignItem(BaseItem* item);

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<BaseItem> baseItem_;
};

}  // namespace dunmere::board
