/*
 * Runs the pointing hand as one endless routine, TapLoop, which builds its fades and taps from
 * Progress. PlayTapAnimation replaces a running loop with a new one, and StopAnimation ends it and
 * hides the object. The swing on leaving turns handObject while the taps tilt the picture's own
 * transform, so neither overwrites the other.
 */
#include "tutorial/NudgeHand.hpp"

#include <algorithm>
#include <functional>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"

namespace dunmere::tutorial {

namespace {
constexpr float BIG_SCALE = 1.4f;
constexpr float TAP_DEGREES = 5;
constexpr float OUT_DEGREES = -10;
constexpr float HOLD_SECONDS = 0.4f;
constexpr float REST_SECONDS = 1;
}  // namespace

bool NudgeHand::IsShown() const { return gameObject().activeSelf(); }

void NudgeHand::PlayTapAnimation(engine::Vec3 position, engine::Vec3 scale, engine::Vec3 rotation) {
    StopRoutine(animation_);
    gameObject().SetActive(true);
    engine::Transform& t = transform();
    t.SetPosition(position);
    t.localScale = scale;
    t.SetRotation(rotation.z);
    animation_ = StartRoutine(TapLoop());
}

void NudgeHand::StopAnimation() {
    StopRoutine(animation_);
    animation_ = {};
    gameObject().SetActive(false);
}

void NudgeHand::SetAlpha(float alpha) {
    if (auto* picture = spriteRenderer.Get()) picture->color = {1, 1, 1, alpha};
}

void NudgeHand::SetTilt(float degrees) {
    if (auto* picture = spriteRenderer.Get()) picture->transform().localRotation = degrees;
}

void NudgeHand::SetHandScale(float scale) {
    if (auto* hand = handObject.Get()) hand->localScale = {scale, scale, 1};
}

// Progress from 0, growing by frame time x perSecond, posed every frame and ending on the first pose at
// or above 1.
engine::Routine NudgeHand::Progress(float perSecond, std::function<void(float)> pose) {
    // At 3 per second and frames of 0.1 s the poses are 0, 0.3, 0.6, 0.9 and 1: the last step
    // reaches 1.2 and is capped. perSecond must be above 0 for the loop to end.
    float t = 0;
    while (true) {
        pose(std::min(t, 1.f));
        if (t >= 1) co_return;
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime * perSecond;
    }
}

engine::Routine NudgeHand::TapLoop() {
    SetAlpha(1);
    while (true) {
        // Undoes the turn to -10 degrees left by the previous round's exit.
        if (auto* hand = handObject.Get()) hand->localRotation = 0;
        co_await Progress(handInOutSpeed, [this](float t) {
            SetAlpha(t);
            SetHandScale(BIG_SCALE + (1 - BIG_SCALE) * scaleAnimationCurve.Evaluate(t));
        });
        // A tapSpeed of 0.6 gives 3 / 0.6 = 5 per second, so a movement takes about 0.2 s. Zero or
        // less would break the division, so a very fast rate stands in.
        const float tapPerSecond = tapSpeed > 0 ? 3 / tapSpeed : 1000.f;
        for (int tap = 0; tap < 4; ++tap) {
            // The tilt runs 0 to 5, 5 to 0, and the same again; an even number of movements leaves
            // the picture level for the next round.
            const float from = tap % 2 == 0 ? 0 : TAP_DEGREES, to = TAP_DEGREES - from;
            co_await Progress(tapPerSecond, [this, from, to](float t) { SetTilt(from + (to - from) * t); });
        }
        co_await engine::WaitSeconds{HOLD_SECONDS};
        co_await Progress(handInOutSpeed, [this](float t) {
            if (auto* hand = handObject.Get()) hand->localRotation = OUT_DEGREES * t;
            SetAlpha(1 - t);
            SetHandScale(1 + (BIG_SCALE - 1) * scaleAnimationCurve.Evaluate(t));
        });
        co_await engine::WaitSeconds{REST_SECONDS};
    }
}

}  // namespace dunmere::tutorial
