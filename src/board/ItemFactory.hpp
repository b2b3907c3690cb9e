// ItemFactory makes the board's items from their kinds and keeps their pools. Until the board is built
// it has no pools to fill and reports loaded in its first frame.
#pragma once

#include "frame/FirstFrameManager.hpp"

namespace dunmere::board {

class ItemFactory : public frame::FirstFrameManager<ItemFactory> {};

}  // namespace dunmere::board
