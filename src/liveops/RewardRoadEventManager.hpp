// RewardRoadEventManager runs the reward-road event. Until the event is built it starts locked: it reports loaded in its first
// frame and offers nothing.
#pragma once

#include <vector>

#include "board/BoardIds.hpp"
#include "engine/Math.hpp"
#include "frame/FirstFrameManager.hpp"

namespace dunmere::liveops {

class RewardRoadEventManager : public frame::FirstFrameManager<RewardRoadEventManager> {
public:
    // The tokens the items earn fly from the start position to the event; while the event is locked
    // they earn none and nothing plays.
    void PlayTokenCollectAnimation(const std::vector<board::ItemId>& /*itemIds*/, bool /*isLargeScaleToken*/,
                                   engine::Vec3 /*startPosition*/) {}
};

}  // namespace dunmere::liveops
