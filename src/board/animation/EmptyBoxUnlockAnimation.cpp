/*
 * Fades a box's sprites over several frames in a coroutine, after starting an unwrap effect
 * through ItemAnimationHandler. The handle in running_ marks the one fade in progress; a new
 * request or Stop ends it, and its completion action is then dropped.
 */
#include "board/animation/EmptyBoxUnlockAnimation.hpp"

#include <algorithm>

#include "board/animation/ItemAnimationHandler.hpp"
#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/ParticleSystem.hpp"
#include "engine/world2d/SpriteRenderer.hpp"

namespace dunmere::board::animation {

void EmptyBoxUnlockAnimation::PlayBlockCellRemoveAnimation(engine::world2d::SpriteRenderer& boxSprite,
                                                           engine::world2d::SpriteRenderer* itemSprite,
                                                           std::function<void()> onAnimationComplete,
                                                           engine::world2d::SpriteRenderer* baseSprite) {
    Stop();
    running_ = StartRoutine(PlayBoxOutAnimation(&boxSprite, itemSprite, baseSprite, std::move(onAnimationComplete)));
}

void EmptyBoxUnlockAnimation::Stop() {
    if (running_) StopRoutine(running_);
    running_ = {};
}

// The parameters are held by value because the coroutine outlives the call; the sprites are looked
// up again each frame, as one may be destroyed during the fade.
engine::Routine EmptyBoxUnlockAnimation::PlayBoxOutAnimation(engine::Ref<engine::world2d::SpriteRenderer> boxSprite,
                                                             engine::Ref<engine::world2d::SpriteRenderer> itemSprite,
                                                             engine::Ref<engine::world2d::SpriteRenderer> baseSprite,
                                                             std::function<void()> onAnimationComplete) {
    if (auto* handler = ItemAnimationHandler::Instance()) {
        particle = handler->PlaySandRemoveEffect(transform());
        if (auto* effect = particle.Get()) {
            // The effect stays where the box stood while the box goes back to its pool.
            if (auto* parent = gameObject().parent()) effect->gameObject().SetParent(parent);
            effect->Play();
        }
    }
    boxColor = boxSprite.Get() ? boxSprite.Get()->color : engine::Color::White();
    float t = 0;
    while (t < 1) {
        // The floor avoids a division by zero. At 0.4 seconds and 0.1 second frames, t goes 0.25,
        // 0.5, 0.75, 1, and the linear curve gives alpha 0.75, 0.5, 0.25, 0. The last step may
        // pass 1, so the curve's result is clamped.
        t += float(engine::Time::deltaTime) / std::max(_alphaOutTime, 1e-4f);
        const float alpha = 1 - std::clamp(_boxOutCurve.Evaluate(t), 0.f, 1.f);
        engine::Color faded = boxColor;
        faded.a = alpha;
        for (auto* sprite : {boxSprite.Get(), itemSprite.Get(), baseSprite.Get()})
            if (sprite) sprite->color = faded;
        co_await engine::NextFrame{};
    }
    // Cleared before the action runs, so the action sees IsPlaying() as false and can start
    // another fade.
    running_ = {};
    if (onAnimationComplete) onAnimationComplete();
}

}  // namespace dunmere::board::animation
