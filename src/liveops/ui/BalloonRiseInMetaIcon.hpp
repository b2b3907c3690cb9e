// BalloonRiseInMetaIcon is the balloon rise's icon in the town screen's left panel: it counts down to the
// cycle's end and opens the event's popup.
#pragma once

#include "liveops/ui/EventCountdown.hpp"

namespace dunmere::liveops::ui {

class BalloonRiseInMetaIcon : public EventCountdown {
public:
    // Takes the cycle's end, counts down and shows the icon / stops and hides it.
    void ShowIcon();
    void HideIcon();
    void OnIconClick();

protected:
    void OnCountdownEnd() override { HideIcon(); }
};

}  // namespace dunmere::liveops::ui
