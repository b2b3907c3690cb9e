// SourceTimerClock is the clock every timed board item uses: a clock face with a shade over the item that
// shrinks with the time left. A new fill is reached smoothly over one second, so with one update per tick
// the shade never jumps; hiding plays the CoolDownTimerEffect and then switches the clock's object off.
#pragma once

#include "board/clock/BaseTimerClock.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace dunmere::engine::world2d {
class SpriteRenderer;
}

namespace dunmere::board::clock {

class CoolDownTimerEffect;

class SourceTimerClock : public BaseTimerClock {
public:
    // --- Template data ---
    // The clock face.
    engine::Ref<engine::world2d::SpriteRenderer> _clockRenderer;
    // The shade over the item: its height is the fill, standing on the bottom edge of the item.
    engine::Ref<engine::world2d::SpriteRenderer> _shadeRenderer;
    // Full height of the shade, in the clock's units.
    float shadeHeight = 0.94f;
    engine::Ref<CoolDownTimerEffect> _coolDownTimerEffect;

    float CurrenctFillValue() const override { return fillAmount_; }
    // Fill 1, the clock on, then the action (when given) at once.
    void ShowTimer(Action onShowTimer) override;
    // The end effect, then OnHideTimer; the action runs after the effect, once the clock is off.
    void HideTimer(Action onHideTimer) override;
    // Stops the fill change in progress and starts one towards the value from where the shade is now.
    void UpdateFillValue(float fillValue) override;
    // The clock's object off, then the kept hide action.
    void OnHideTimer();

    // Off at once without the effect, its look restored and its actions dropped (the item left the board).
    void ResetTimer();

    // Sets the fill at once (the effect's drain and the smooth change draw through it).
    void SetFill(float fillValue);

protected:
    void OnDisable() override { _fillCoroutine = {}; }

private:
    engine::Routine SmoothFill(float target);

    float fillAmount_ = 1;
    engine::RoutineHandle _fillCoroutine;
};

}  // namespace dunmere::board::clock
