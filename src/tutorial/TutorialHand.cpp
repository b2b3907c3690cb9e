/*
 * Drives the tutorial's pointing hand, which either taps on one target or drags from one to
 * another until stopped. The routines change only rotation, scale, alpha and the drag progress
 * move_, while Update calls Place each time to set the position from the live target rectangles,
 * so the hand follows targets that move. Both Play methods begin with StopAnimation, which clears
 * the sources and hides the object, and so must run before the new state is stored.
 */
#include "tutorial/TutorialHand.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tutorial/TutorialView.hpp"

namespace dunmere::tutorial {

namespace {
constexpr float TAP_DEGREES = 10;
constexpr float FADE_OUT_DEGREES = 25;
constexpr float FADED_SCALE = 1.4f;
constexpr double TAP_PAUSE_SECONDS = 0.4;
constexpr float BURST_SECONDS = 0.35f;
float Step() { return static_cast<float>(engine::Time::deltaTime); }
}  // namespace

void TutorialHand::PlayTapAnimation(ScreenRectSource target, engine::Vec2 offset, engine::Vec2 scale, float rotation) {
    StopAnimation();
    start_ = std::move(target);
    end_ = nullptr;
    offset_ = offset;
    scale_ = scale;
    rotation_ = rotation;
    move_ = 0;
    gameObject().SetActive(true);
    // Puts the hand on its target before the loop starts, so it does not first appear where the
    // last animation left it.
    Place();
    loop_ = StartRoutine(TapLoop());
}

void TutorialHand::PlayHandMoveAnimation(ScreenRectSource start, ScreenRectSource end, engine::Vec2 offset) {
    StopAnimation();
    start_ = std::move(start);
    end_ = std::move(end);
    offset_ = offset;
    scale_ = {1, 1};
    rotation_ = 0;
    move_ = 0;
    gameObject().SetActive(true);
    Place();
    loop_ = StartRoutine(MoveLoop());
}

void TutorialHand::StopAnimation() {
    StopAllRoutines();
    loop_ = {};
    start_ = end_ = nullptr;
    // A negative burst_ means that no burst is running; Update tests for it.
    burst_ = -1;
    if (auto* burst = tapPs.Get()) burst->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

bool TutorialHand::IsPlaying() const { return gameObject().activeSelf() && static_cast<bool>(start_); }

void TutorialHand::Update() {
    Place();
    auto* burst = tapPs.Get();
    if (!burst || burst_ < 0) return;
    burst_ += Step();
    const float t = std::min(1.f, burst_ / BURST_SECONDS);
    // Halfway through, at 0.175 seconds, t is 0.5, which gives a scale of 1.0 and an alpha of 0.4.
    burst->transform().localScale = engine::Vec3::One() * (0.4f + 1.2f * t);
    burst->color.a = 0.8f * (1 - t);
    if (t >= 1) {
        burst_ = -1;
        burst->gameObject().SetActive(false);
    }
}

// The fingertip on the target (between the two targets while dragging).
void TutorialHand::Place() {
    TutorialView* layer = view.Get();
    auto* rect = engine::ui::RectTransform::Of(gameObject());
    if (!layer || !rect || !start_) return;
    engine::Rect from{}, to{};
    // When the source has no rectangle the hand keeps its last position.
    if (!start_(from)) return;
    engine::Vec2 at = from.Center();
    // If the end target is missing the hand waits at the start. With centres at x 100 and 300 and
    // a curve value of 0.5, it stands at 200.
    if (end_ && end_(to)) at = at + (to.Center() - at) * moveAnimationCurve.Evaluate(move_);
    // The offset is added after the conversion, so it is in the layer's local units, not in screen
    // pixels.
    rect->SetAnchoredPosition(layer->ScreenToLocal(at) + offset_);
}

void TutorialHand::SetAlpha(float alpha) {
    if (auto* picture = spriteRenderer.Get()) picture->color = {1, 1, 1, std::clamp(alpha, 0.f, 1.f)};
}

void TutorialHand::Burst() {
    auto* burst = tapPs.Get();
    if (!burst) return;
    burst_ = 0;
    burst->gameObject().SetActive(true);
}

void TutorialHand::ResetHand() {
    burst_ = -1;
    if (auto* burst = tapPs.Get()) burst->gameObject().SetActive(false);
    transform().localRotation = rotation_;
    if (auto* picture = spriteRenderer.Get()) picture->transform().localRotation = 0;
    SetAlpha(1);
}

engine::Routine TutorialHand::HoldSeconds(double seconds) { co_await engine::WaitSeconds{static_cast<float>(seconds)}; }

// One turn lasts tapSpeed / 3 seconds, so a larger tapSpeed is slower: 0.6 gives 0.2 seconds. The
// lower limit of 0.01 prevents a division by zero, and the clamped angle is written before
// returning, so the turn ends exactly on its goal.
engine::Routine TutorialHand::Turn(float from, float to) {
    auto* picture = spriteRenderer.Get();
    for (float t = 0;; t += Step() * 3 / std::max(tapSpeed, 0.01f)) {
        if (picture) picture->transform().localRotation = from + (to - from) * std::min(t, 1.f);
        if (t >= 1) co_return;
        co_await engine::NextFrame{};
    }
}

// Two taps, then a pause. With tapSpeed at 0.6, the four turns take about 0.8 seconds and a full
// round about 1.2.
engine::Routine TutorialHand::TapLoop() {
    ResetHand();
    transform().localScale = {scale_.x, scale_.y, 1};
    while (true) {
        co_await Turn(0, TAP_DEGREES);
        Burst();
        co_await Turn(TAP_DEGREES, 0);
        co_await Turn(0, TAP_DEGREES);
        Burst();
        co_await Turn(TAP_DEGREES, 0);
        co_await HoldSeconds(TAP_PAUSE_SECONDS);
    }
}

engine::Routine TutorialHand::FadeIn() {
    // Sends the hand back to the start target for the next drag.
    move_ = 0;
    for (float t = 0;; t += Step() * handInOutSpeed) {
        SetAlpha(t);
        // Shrinks from 1.4 to 1 as the hand appears; a curve value of 0.5 gives 1.2. FadeOut runs
        // the same range the other way.
        const float s = FADED_SCALE + (1 - FADED_SCALE) * scaleAnimationCurve.Evaluate(std::min(t, 1.f));
        transform().localScale = {s, s, 1};
        if (t >= 1) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine TutorialHand::FadeOut() {
    for (float t = 0;; t += Step() * handInOutSpeed) {
        transform().localRotation = FADE_OUT_DEGREES * std::min(t, 1.f);
        SetAlpha(1 - t);
        const float s = 1 + (FADED_SCALE - 1) * scaleAnimationCurve.Evaluate(std::min(t, 1.f));
        transform().localScale = {s, s, 1};
        if (t >= 1) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine TutorialHand::MoveLoop() {
    while (true) {
        // Needed on every round, because FadeOut leaves the hand tilted by 25 degrees and
        // transparent.
        ResetHand();
        co_await FadeIn();
        Burst();
        co_await HoldSeconds(2.0 * tapSpeed);
        SetAlpha(1);
        for (float t = 0;; t += Step() * speed) {
            // Only the progress is stored here; Place turns it into a position. It is set to 1
            // before the loop ends, so the hand rests on the end target during the hold and the
            // fade.
            move_ = std::min(t, 1.f);
            if (t >= 1) break;
            co_await engine::NextFrame{};
        }
        co_await HoldSeconds(tapSpeed);
        co_await FadeOut();
    }
}

}  // namespace dunmere::tutorial
