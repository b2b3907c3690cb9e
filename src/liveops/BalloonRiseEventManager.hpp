// BalloonRiseEventManager runs the balloon-rise event. Until the event is built it starts locked: it reports loaded in its first
// frame and offers nothing.
#pragma once

#include "frame/FirstFrameManager.hpp"

namespace dunmere::liveops {

class BalloonRiseEventManager : public frame::FirstFrameManager<BalloonRiseEventManager> {};

}  // namespace dunmere::liveops
