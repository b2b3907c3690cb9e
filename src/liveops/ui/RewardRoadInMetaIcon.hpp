// RewardRoadInMetaIcon is the reward road's icon in the town screen's left panel: it counts down to the
// cycle's end and opens the road's announcement popup.
#pragma once

#include "engine/Component.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine::ui {
class Text;
}

namespace dunmere::liveops::ui {

class RewardRoadInMetaIcon : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Text> timerText;
    platform::DateTime endTime;

    void ShowIcon();
    void HideIcon();
    void OnIconClick();

protected:
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override { Unsubscribe(); }

private:
    void OnTimerTick(platform::DateTime now);
    void OnTimerPause(bool isPause, platform::TimeSpan pausedFor);
    void Unsubscribe();
};

}  // namespace dunmere::liveops::ui
