// BaseItem is the contract of every thing that lies in a board cell.
#pragma once

#include "board/BoardIds.hpp"
#include "engine/Component.hpp"

namespace dunmere::board {

class Cell;

class BaseItem : public engine::Component {
protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::board
