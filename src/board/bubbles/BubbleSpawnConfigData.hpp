// The tuning of bubbles (the record remote configuration may overwrite): the level that unlocks them,
// how long a bubble lasts, the length of the interval slots, and per band of player levels the energy to
// spend first and the three limits (on the board, in the session, in the interval). A negative limit
// means no limit. The designers' values are read from content.
#pragma once

#include <string>

#include "data/RemoteTuning.hpp"

namespace dunmere::board::bubbles {

using BubbleSpawnConfigData = data::BubbleSpawnConfigData;
using BubbleLimitData = data::BubbleLimitData;

inline const std::string BUBBLE_CONFIG_FILE = "board/bubbles.json";

// Reads the members that are there; each value that does not read keeps its default with an error line.
BubbleSpawnConfigData ParseBubbleSpawnConfig(const std::string& text,
                                             const std::string& file = BUBBLE_CONFIG_FILE);
// The content's values, replaced by the remote document's when one gave any band.
BubbleSpawnConfigData LoadBubbleSpawnConfig();

}  // namespace dunmere::board::bubbles
