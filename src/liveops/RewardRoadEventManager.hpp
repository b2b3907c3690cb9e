// RewardRoadEventManager runs the reward-road event. Until the event is built it starts locked: it reports loaded in its first
// frame and offers nothing.
#pragma once

#include "frame/FirstFrameManager.hpp"

namespace dunmere::liveops {

class RewardRoadEventManager : public frame::FirstFrameManager<RewardRoadEventManager> {};

}  // namespace dunmere::liveops
