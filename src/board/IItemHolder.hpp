// IItemHolder is a drop target of the board: a cell, or the storage button.
#pragma once

namespace dunmere::board {

class BaseItem;

class IItemHolder {
public:
    virtual ~IItemHolder() = default;
    // The dragged item was released over this holder.
    virtual void OnItemDrop(BaseItem& pickedItem) = 0;
};

}  // namespace dunmere::board
