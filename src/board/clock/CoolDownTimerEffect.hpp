// CoolDownTimerEffect ends a clock: the clock flies to the item's centre while it shrinks, bursts and
// drains its fill, then shrinks away; the clock's position and scale are put back before the completion
// action runs, so the next showing starts from the template's look. It runs on game time.
#pragma once

#include <functional>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine::world2d {
class ParticleSystem;
}

namespace dunmere::board::clock {

class SourceTimerClock;

class CoolDownTimerEffect : public engine::Component {
public:
    using Action = std::function<void()>;

    // --- Template data ---
    // Switched off when the effect starts, on again near its end (optional).
    engine::Ref<engine::GameObject> _energyAnimation;
    engine::Ref<SourceTimerClock> _timer;
    engine::Ref<engine::world2d::ParticleSystem> _timerPs;
    // Scale factor over the shrink; no keys: 1 throughout.
    engine::motion::AnimationCurve _timerCurve;
    float _timerInSpeed = 4;
    float _timerOutSpeed = 3;
    float _timerHoldTime = 0.15f;
    float _timerfillSpeed = 3;

    // Prepares and starts the effect; onFxComplete runs once when it has finished.
    void PlayTimerAnimation(Action onFxComplete);
    // Stops a running effect, puts the clock's look back and drops the completion action.
    void Cancel();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine PlayTimerInAnimation();
    engine::Routine PlayTimerOutAnimation();
    engine::Routine PlayTimerFillAmount();
    engine::Routine EnebleEnergy();
    float Curve(float t) const { return _timerCurve.length() == 0 ? 1.f : _timerCurve.Evaluate(t); }

    engine::Vec3 _startPosition{};
    engine::Vec3 _startScale{1, 1, 1};
    Action _onFxComplete;
    bool running_ = false;
};

}  // namespace dunmere::board::clock
