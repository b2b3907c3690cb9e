/*
 * Plays the end of a clock as a chain of routines: PlayTimerInAnimation flies the clock in, awaits
 * PlayTimerOutAnimation, then restores the look and runs the completion action. The fill change
 * and the energy switch run beside the chain as routines of their own. PlayTimerAnimation saves
 * the position and scale that both the normal end and Cancel write back.
 */
#include "board/clock/CoolDownTimerEffect.hpp"

#include <algorithm>

#include "board/clock/SourceTimerClock.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/ParticleSystem.hpp"

namespace dunmere::board::clock {

namespace {
constexpr float FLOWN_IN_SCALE = 0.15f;
// Progress made this frame, where speed is the inverse of a duration: a speed of 4 fills 0 to 1 in
// about 0.25 seconds.
float Step(float speed) { return static_cast<float>(engine::Time::deltaTime) * speed; }
}  // namespace

void CoolDownTimerEffect::PlayTimerAnimation(Action onFxComplete) {
    if (auto* energy = _energyAnimation.Get()) energy->SetActive(false);
    auto* timer = _timer.Get();
    // The action must run even with no clock to animate, because the caller finishes its hiding in
    // it.
    if (!timer) {
        if (onFxComplete) onFxComplete();
        return;
    }
    // Taken before the routine moves anything, as these values are what the clock returns to.
    _startPosition = timer->transform().localPosition;
    _startScale = timer->transform().localScale;
    _onFxComplete = std::move(onFxComplete);
    running_ = true;
    StartRoutine(PlayTimerInAnimation());
}

void CoolDownTimerEffect::Cancel() {
    StopAllRoutines();
    _onFxComplete = nullptr;
    // With no effect running the saved look may still be the defaults, position 0 and scale 1, and
    // writing it would displace the clock.
    if (!running_) return;
    running_ = false;
    if (auto* timer = _timer.Get()) {
        timer->transform().localPosition = _startPosition;
        timer->transform().localScale = _startScale;
    }
}

engine::Routine CoolDownTimerEffect::PlayTimerInAnimation() {
    engine::Transform& clock = _timer.Get()->transform();
    const engine::Vec3 p0 = clock.localPosition;
    const engine::Vec3 small{FLOWN_IN_SCALE, FLOWN_IN_SCALE, FLOWN_IN_SCALE};
    for (float t = 0; t < 1;) {
        t += Step(_timerInSpeed);
        const float k = std::clamp(t, 0.f, 1.f);
        clock.localPosition = engine::Vec3::Lerp(p0, {0, 0, 0}, k);
        clock.localScale = engine::Vec3::Lerp(_startScale, small, k);
        co_await engine::NextFrame{};
    }
    co_await PlayTimerOutAnimation();
    clock.localPosition = _startPosition;
    clock.localScale = _startScale;
    running_ = false;
    // The exchange empties the member before the call, so the action can start another effect
    // without its new completion action being lost.
    if (Action done = std::exchange(_onFxComplete, nullptr)) done();
}

engine::Routine CoolDownTimerEffect::PlayTimerOutAnimation() {
    engine::Transform& clock = _timer.Get()->transform();
    if (auto* burst = _timerPs.Get()) burst->Play();
    StartRoutine(PlayTimerFillAmount());
    co_await engine::WaitSeconds{_timerHoldTime};
    StartRoutine(EnebleEnergy());
    // The shrink starts from the scale the flight ended on, 0.15, so halfway without a curve the
    // clock stands at 0.075. At the end the lerp gives zero whatever the curve returns.
    const engine::Vec3 s0 = clock.localScale;
    for (float t = 0; t < 1;) {
        t += Step(_timerOutSpeed);
        clock.localScale = engine::Vec3::Lerp(s0, {0, 0, 0}, std::clamp(t, 0.f, 1.f)) * Curve(t);
        co_await engine::NextFrame{};
    }
}

engine::Routine CoolDownTimerEffect::PlayTimerFillAmount() {
    auto* timer = _timer.Get();
    // Read once, so that each frame scales the same starting value: from 0.6, t = 0.5 asks for
    // 0.3.
    const float f0 = timer->CurrenctFillValue();
    for (float t = 0; t < 1;) {
        t += Step(_timerfillSpeed);
        if (auto* clock = _timer.Get()) clock->UpdateFillValue(f0 * (1 - std::clamp(t, 0.f, 1.f)));
        co_await engine::NextFrame{};
    }
}

engine::Routine CoolDownTimerEffect::EnebleEnergy() {
    co_await engine::WaitSeconds{_timerOutSpeed * 0.25};
    if (auto* energy = _energyAnimation.Get()) energy->SetActive(true);
}

}  // namespace dunmere::board::clock
