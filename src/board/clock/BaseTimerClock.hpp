// BaseTimerClock is the timer drawn over a cooling source or an opening chest: it is shown when the
// item's timer starts, follows the fill the item gives it on each tick (1 = all the time left, 0 = none)
// and is hidden with a short end effect. It changes no game state; the items own their timers.
#pragma once

#include <functional>

#include "engine/Component.hpp"

namespace dunmere::board::clock {

class BaseTimerClock : public engine::Component {
public:
    using Action = std::function<void()>;

    // The fill shown now.
    virtual float CurrenctFillValue() const = 0;
    // Shows the clock at full time left; the base only keeps the action.
    virtual void ShowTimer(Action onShowTimer) { _onShowTimer = std::move(onShowTimer); }
    // Hides the clock after its end effect; the base only keeps the action.
    virtual void HideTimer(Action onHideTimer) { _onHideTimer = std::move(onHideTimer); }
    // Moves the shown fill towards the value.
    virtual void UpdateFillValue(float fillValue) = 0;

    bool IsTimerActive() const;

protected:
    bool WantsUpdate() const override { return false; }

    Action _onShowTimer;
    Action _onHideTimer;
};

}  // namespace dunmere::board::clock
