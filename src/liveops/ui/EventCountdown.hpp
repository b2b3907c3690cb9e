// EventCountdown is the countdown of a live event's icon or popup: while subscribed it shows the time left
// to endTime on the one-second tick and on pause and resume ("hh:mm:ss", the days folded into the hours),
// and once no more than a second is left it shows "Event Ended", stops and calls OnCountdownEnd once.
#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine::ui {
class Text;
}

namespace dunmere::liveops::ui {

class EventCountdown : public engine::Component {
public:
    static constexpr const char* ENDED_TEXT = "Event Ended";

    // --- Scene data ---
    engine::Ref<engine::ui::Text> timerText;
    platform::DateTime endTime;

    // The text for the time left at `now`; false once no more than a second is left.
    static bool ShowTimeLeft(engine::ui::Text* text, platform::DateTime endTime, platform::DateTime now);

protected:
    // Subscribes (the tick shows the time at once); subscribing again has no effect.
    void SubscribeCountdown();
    void UnsubscribeCountdown();
    // The countdown has run out (after it unsubscribed).
    virtual void OnCountdownEnd() {}
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override { UnsubscribeCountdown(); }

private:
    void OnTimerTick(platform::DateTime now);
    void OnTimerPause(bool isPause, platform::TimeSpan pausedFor);
};

}  // namespace dunmere::liveops::ui
