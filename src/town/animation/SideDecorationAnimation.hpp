// The small decorations beside a building level (flowers, barrels, lamps): when the level is built they
// drop into place one after another, growing and fading in, each with an optional sparkle; the levels
// already passed show theirs at once.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine::world2d {
class ParticleSystem;
class SpriteRenderer;
}

namespace dunmere::town::animation {

// One decoration.
class DecorationData : public engine::Component {
public:
    float delay = 0;        // seconds before it starts
    float speed = 2.5f;     // its animations last 1 / speed seconds; 0: it is shown at once
    float topOffset = 0.5f; // how far above its place it starts (world units)
    engine::Ref<engine::world2d::SpriteRenderer> decorationSR;
    engine::Ref<engine::world2d::ParticleSystem> decorationPS;  // may be missing

protected:
    bool WantsUpdate() const override { return false; }
};

class SideDecorationAnimation : public engine::Component {
public:
    engine::motion::AnimationCurve moveCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::motion::AnimationCurve scaleCurveX = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
    engine::motion::AnimationCurve scaleCurveY = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
    engine::motion::AnimationCurve alphaCurve = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<engine::Ref<DecorationData>> decorationItems;  // in play order
    engine::Vec3 startPoint{}, endPoint{};

    // Plays the decorations in and calls onComplete once: when the first animated one lands, or after
    // the last when none is animated (an empty list calls it at once).
    void PlayShowAnimation(std::function<void()> onComplete);
    // Every decoration on at once, in its place, without animation.
    void Show();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Play();
    // Movement, scale and fade side by side, each starting a frame later.
    void StartItem(engine::Ref<DecorationData> item, engine::Vec3 from, engine::Vec3 to, float duration);
    // Waits a frame, begins, then poses u = elapsed / duration once a frame until the duration has passed,
    // and lands exactly on the end.
    using Pose = std::function<void(DecorationData&, float u)>;
    engine::Routine Animate(engine::Ref<DecorationData> item, float duration, Pose begin, Pose pose, Pose land);
    void Complete();

    std::function<void()> onComplete;
};

}  // namespace dunmere::town::animation
