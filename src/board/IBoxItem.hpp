// IBoxItem is what the board asks of a box covering an item: whether it may open now, and to open.
#pragma once

namespace dunmere::board {

class IBoxItem {
public:
    virtual ~IBoxItem() = default;
    // False while the box's cell is still locked by level.
    virtual bool CanOpen() const = 0;
    // Starts the reveal; a box whose reveal is under way ignores it.
    virtual void OpenBox() = 0;
};

}  // namespace dunmere::board
