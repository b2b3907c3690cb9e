// DynamicIAPOfferButton is the countdown button of one timed offer on the home screen or the board: it
// shows the time left in the offer's window, hides itself when the window has ended and opens the offer's
// popup when pressed.
#pragma once

#include "engine/Component.hpp"
#include "engine/ui/Text.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::liveops::offers {

class DynamicIAPOfferButton : public engine::Component {
public:
    static constexpr const char* OFFER_ENDED = "Offer Ended";

    // --- Scene data ---
    engine::Ref<engine::ui::Text> timerText;
    int offerId = 0;

    platform::DateTime endTime;

    // Takes the end of the window, follows the one-second tick and the resume from pause, and activates.
    void Show();
    // Stops following the tick and deactivates.
    void Hide();
    void OnButtonClick();

    // The countdown at a time: the colon form while more than a second is left, else "Offer Ended" and hidden.
    void OnTimerTick(platform::DateTime time);

protected:
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    void OnTimerPause(bool paused, platform::TimeSpan span);
    void Unsubscribe();
};

}  // namespace dunmere::liveops::offers
