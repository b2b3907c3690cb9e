// RewardRoadInMetaIcon is the reward road's icon in the town screen's left panel: it counts down to the
// cycle's end, then hides, and opens the road's announcement popup.
#pragma once

#include "liveops/ui/EventCountdown.hpp"

namespace dunmere::liveops::ui {

class RewardRoadInMetaIcon : public EventCountdown {
public:
    void ShowIcon();
    void HideIcon();
    void OnIconClick();

protected:
    void OnCountdownEnd() override { HideIcon(); }
};

}  // namespace dunmere::liveops::ui
