// TreasureHuntManager runs the treasure-hunt event. Until the event is built it starts locked: it reports loaded in its first
// frame and offers nothing.
#pragma once

#include "frame/FirstFrameManager.hpp"

namespace dunmere::liveops {

class TreasureHuntManager : public frame::FirstFrameManager<TreasureHuntManager> {};

}  // namespace dunmere::liveops
