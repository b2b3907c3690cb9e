// EnergyOfferIcon is the energy offer's button on the town screen: it counts down to the end of the offer's
// day and opens the offer popup when tapped.
#pragma once

#include "engine/Component.hpp"
#include "engine/ui/Text.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::liveops::ui {

class EnergyOfferIcon : public engine::Component {
public:
    static constexpr const char* ENDED_TEXT = "Offer Ended";

    engine::Ref<engine::ui::Text> timerText;
    platform::DateTime endTime;

    // Takes the end time, starts the countdown and shows the icon; Hide stops it and hides the icon.
    void Show();
    void Hide();
    void OnTap();
    void OnTimerTick(platform::DateTime time);
    // The countdown the icon and the popup show: the colon time, or "Offer Ended" at a second or less.
    static void WriteCountdown(engine::ui::Text* text, platform::DateTime endTime, platform::DateTime now);

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnTimerPause(bool paused, platform::TimeSpan);
};

}  // namespace dunmere::liveops::ui
