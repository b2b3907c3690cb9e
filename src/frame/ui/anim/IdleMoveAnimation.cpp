/*
 * Moves and scales a sprite along the config's curves, once or in a loop. Init records the end
 * points that each pose reads, so it has to run before the first pose. Enabling starts the cycle
 * directly or after a random delay, and each of the two routines has its own handle so that
 * StopAnimation can end both.
 */
#include "frame/ui/anim/IdleMoveAnimation.hpp"

#include <random>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "frame/ui/anim/CurveRoutine.hpp"

namespace dunmere::frame::ui::anim {

namespace {
float RandomDelay() {
    // One generator, seeded once, serves every instance, so objects enabled together get different
    // delays.
    static std::mt19937 rng{std::random_device{}()};
    return std::uniform_real_distribution<float>(0, IdleMoveAnimation::MAX_START_DELAY)(rng);
}
}  // namespace

void IdleMoveAnimation::Init() {
    if (engine::GameObject* sprite = SpriteObject.Get()) {
        const float y = sprite->transform().localPosition.y;
        startPos_ = {0, y, 0};
        endPosition_ = {0, y + yOffaset, 0};
    }
    scale_ = transform().localScale;
}

void IdleMoveAnimation::OnEnable() { isDelayApplicable ? StartAnimationWithDelay() : StartAnimation(); }

void IdleMoveAnimation::StartAnimation() {
    // Stopped first, or two cycles would pose the same sprite.
    StopRoutine(coroutine_);
    if (!config || !SpriteObject) return;
    coroutine_ = StartRoutine(Cycle());
}

void IdleMoveAnimation::StartAnimationWithDelay() {
    StopRoutine(delayCoroutine_);
    delayCoroutine_ = StartRoutine(Delayed());
}

void IdleMoveAnimation::StopAnimation() {
    StopRoutine(coroutine_);
    StopRoutine(delayCoroutine_);
}

engine::Routine IdleMoveAnimation::Delayed() {
    co_await engine::WaitSeconds{RandomDelay()};
    StartAnimation();
}

engine::Routine IdleMoveAnimation::Cycle() {
    // This copy keeps the config alive for the whole run; a replaced config takes effect at the
    // next start.
    const std::shared_ptr<const IdleAnimationConfig> c = config;
    do {
        std::function<void(float)> pose = [this, c](float t) {
            engine::GameObject* sprite = SpriteObject.Get();
            if (!sprite) return;
            sprite->transform().localPosition = engine::Vec3::Lerp(startPos_, endPosition_, c->moveCurve.Evaluate(t));
            scale_.x = c->scaleCurveX.Evaluate(t);
            scale_.y = c->scaleCurveY.Evaluate(t);
            if (!isIgnoreScale) sprite->transform().localScale = scale_;
        };
        co_await CurveRoutine(c->time, Clock::Scaled, std::move(pose));
    } while (Repeats(c->isLooping, c->time));
}

}  // namespace dunmere::frame::ui::anim
