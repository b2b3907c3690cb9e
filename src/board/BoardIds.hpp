// The identity types of items and cells (ItemId, CellId, ChestId, ItemType) for the board's files; the
// data assets own them.
#pragma once

#include "data/BoardIds.hpp"
