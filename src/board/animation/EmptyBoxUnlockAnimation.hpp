// EmptyBoxUnlockAnimation fades a box out when it opens: an unwrap effect plays where the box stands,
// and the cover and the covered item's picture fade together in the cover's colour. It sits on each box.
#pragma once

#include <functional>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine::world2d {
class ParticleSystem;
class SpriteRenderer;
}  // namespace dunmere::engine::world2d

namespace dunmere::board::animation {

class EmptyBoxUnlockAnimation : public engine::Component {
public:
    float _alphaOutTime = 0.4f;
    // How far the fade has gone over its progress 0..1.
    engine::motion::AnimationCurve _boxOutCurve = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<engine::world2d::ParticleSystem> particle;
    engine::Color boxColor = engine::Color::White();

    // Fades both sprites (and the box base, when given) out; the completion action runs once at the end.
    void PlayBlockCellRemoveAnimation(engine::world2d::SpriteRenderer& boxSprite, engine::world2d::SpriteRenderer* itemSprite,
                                      std::function<void()> onAnimationComplete,
                                      engine::world2d::SpriteRenderer* baseSprite = nullptr);
    // Ends a running fade without its completion action.
    void Stop();
    bool IsPlaying() const { return bool(running_); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine PlayBoxOutAnimation(engine::Ref<engine::world2d::SpriteRenderer> boxSprite,
                                        engine::Ref<engine::world2d::SpriteRenderer> itemSprite,
                                        engine::Ref<engine::world2d::SpriteRenderer> baseSprite,
                                        std::function<void()> onAnimationComplete);
    engine::RoutineHandle running_;
};

}  // namespace dunmere::board::animation
