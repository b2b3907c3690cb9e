/*
 * Holds one fill value and draws it as the height of the shade; every change passes through
 * SetFill, at once or frame by frame from SmoothFill. HideTimer lets the effect play and finishes
 * in OnHideTimer, while ResetTimer cuts all of that short.
 */
#include "board/clock/SourceTimerClock.hpp"

#include <algorithm>

#include "board/clock/CoolDownTimerEffect.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SpriteRenderer.hpp"

namespace dunmere::board::clock {

void SourceTimerClock::ShowTimer(Action onShowTimer) {
    SetFill(1);
    gameObject().SetActive(true);
    _onShowTimer = std::move(onShowTimer);
    if (_onShowTimer) _onShowTimer();
}

void SourceTimerClock::HideTimer(Action onHideTimer) {
    _onHideTimer = std::move(onHideTimer);
    auto* effect = _coolDownTimerEffect.Get();
    // With no effect, or on a hidden clock that can run no routine, hiding finishes at once so
    // that the action still runs.
    if (!effect || !gameObject().activeInHierarchy()) return OnHideTimer();
    effect->PlayTimerAnimation([this] { OnHideTimer(); });
}

void SourceTimerClock::OnHideTimer() {
    gameObject().SetActive(false);
    if (Action action = std::exchange(_onHideTimer, nullptr)) action();
}

void SourceTimerClock::ResetTimer() {
    // Cancelling drops the effect's completion action, which would otherwise call OnHideTimer
    // later.
    if (auto* effect = _coolDownTimerEffect.Get()) effect->Cancel();
    _onShowTimer = nullptr;
    _onHideTimer = nullptr;
    gameObject().SetActive(false);
    SetFill(1);
}

void SourceTimerClock::UpdateFillValue(float fillValue) {
    if (_fillCoroutine) StopRoutine(_fillCoroutine);
    _fillCoroutine = {};
    // A hidden clock runs no routines; it simply holds the value for its next showing.
    if (!gameObject().activeInHierarchy()) return SetFill(fillValue);
    _fillCoroutine = StartRoutine(SmoothFill(fillValue));
}

void SourceTimerClock::SetFill(float fillValue) {
    // The value is kept as given; the clamp applies to the drawn height alone.
    fillAmount_ = fillValue;
    auto* shade = _shadeRenderer.Get();
    if (!shade) return;
    const float height = shadeHeight * std::clamp(fillValue, 0.f, 1.f);
    shade->size.y = height;
    // Moves the centre down by half the lost height so the bottom edge stays put: fill 0.5 gives
    // height 0.47 and y -0.235, with the bottom still at -0.47.
    shade->transform().localPosition.y = (height - shadeHeight) / 2;
}

engine::Routine SourceTimerClock::SmoothFill(float target) {
    const float start = fillAmount_;
    float t = 0;
    for (;;) {
        t += static_cast<float>(engine::Time::deltaTime);
        if (t >= 1) break;
        SetFill(start + (target - start) * std::clamp(t, 0.f, 1.f));
        co_await engine::NextFrame{};
    }
    SetFill(target);
    _fillCoroutine = {};
}

}  // namespace dunmere::board::clock
