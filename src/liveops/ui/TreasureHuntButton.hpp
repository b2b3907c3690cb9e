// TreasureHuntButton is the treasure hunt's button on the town screen: it counts down to the end of the
// hunt's day, opens the card chain (or the end popup once every card is bought), and ends the hunt on
// screen when its countdown runs out.
#pragma once

#include "engine/Component.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Text;
}

namespace dunmere::liveops::ui {

// The hunt's countdown text, shared by its button and its popup: the time left in the colon format while
// more than a second is left, "Ended" after. False once ended.
struct TreasureHuntCountdown {
    static bool Show(engine::ui::Text* text, platform::DateTime endTime, platform::DateTime now);
};

class TreasureHuntButton : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::GameObject> notifyIcon;
    engine::Ref<engine::ui::Text> timerText;
    platform::DateTime endTime;

    // On: counts down to the record's end of day and shows the button; off: stops and hides it.
    void ActiveButton(bool isActive);
    void SetNotificationIconVisibility(bool isActive);
    void OnButtonClick();

protected:
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override { Unsubscribe(); }

private:
    void OnTimerTick(platform::DateTime now);
    void OnTimerPause(bool isPause, platform::TimeSpan pausedFor);
    void Unsubscribe();
};

}  // namespace dunmere::liveops::ui
