// How a building level's look comes, goes and is built. Every level carries one of these animations; the
// level asks it to show the look, hide it, or play the upgrade (the moment the level is built), and goes
// on when the animation calls back. Three kinds:
//   BuildingMetaAnimation       the look's parts rise into place one after another, then smoke
//   MaxBuildingAnimation        a finished-building reveal: an effect plays its clips while the
//                               building sprite fades in and rises
//   MetaAnimationWithAnimator   clips only: the look itself, or an effect over the building sprite
// Nothing here is saved. Frame-by-frame motion runs on the animation component; plain delays run on the
// shared routine host, and each checks that its animation still lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "frame/SFXType.hpp"

namespace dunmere::engine {
class GameObject;
class Transform;
}
namespace dunmere::engine::motion {
class Animator;
}
namespace dunmere::engine::world2d {
class SpriteRenderer;
}

namespace dunmere::town {
class MaxUpgrade;
}

namespace dunmere::town::animation {

using Action = std::function<void()>;

class BaseMetaAnimation : public engine::Component {
public:
    // The sound of the upgrade, where a kind plays one.
    frame::SFXType sfxType = frame::SFXType::None;

    // Each calls its action once, when the animation counts as done; an empty action is skipped.
    virtual void PlayShowAnimation(Action onComplete) = 0;
    virtual void PlayHideAnimation(Action onComplete) = 0;
    virtual void PlayUpgradeAnimation(Action onCompleteUpgrade) = 0;

protected:
    bool WantsUpdate() const override { return false; }
    void PlaySound() const;
    // Runs `action` after `seconds` of game time on the shared host, unless this animation has gone.
    void After(double seconds, Action action);
    // After `seconds` the animator plays the clip, and after the clip's length `then` runs.
    void PlayClipLater(double seconds, engine::Ref<engine::motion::Animator> clips, std::string clip, Action then);
};

// The curves a sprite rises along: from half its height below its place, scaled by the two scale curves.
struct RiseCurves {
    engine::motion::AnimationCurve scaleX = engine::motion::AnimationCurve::Linear(0, 0.6f, 1, 1);
    engine::motion::AnimationCurve scaleY = engine::motion::AnimationCurve::Linear(0, 0.4f, 1, 1);
    engine::motion::AnimationCurve inPosition = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
};

// Switches the sprite on and raises it into its place over 1 / rate seconds, one step a frame; z is the
// scale's third part. A rate that is not finite (no time) reaches the end in the first step.
engine::Routine RiseSprite(engine::Ref<engine::world2d::SpriteRenderer> sprite, float rate, float z,
                           const RiseCurves& curves);

class BuildingMetaAnimation : public BaseMetaAnimation {
public:
    float time = 0.5f;  // one part's rise, and the final wait per part
    float objectDelayAnimationTime = 0.001f;
    RiseCurves curves;
    std::vector<engine::Ref<engine::world2d::SpriteRenderer>> buildingObjects;  // in the order they rise
    std::vector<engine::Ref<engine::GameObject>> animationObjectList;           // the first is the smoke
    engine::Vec3 scale{1, 1, 1};  // its z is the parts' scale z

    void PlayShowAnimation(Action onComplete) override;
    void PlayHideAnimation(Action onComplete) override;
    void PlayUpgradeAnimation(Action onCompleteUpgrade) override;
    // The transform of a part (the dust of a first construction sits on the first); none beyond them.
    engine::Transform* GetSpriteTransform(int index) const;

protected:
    // Life cycle: OnEnable switches every part off, so that an upgrade raises them from nothing.
    void OnEnable() override;

private:
    engine::Routine Upgrade(Action onCompleteUpgrade);
};

class MaxBuildingAnimation : public BaseMetaAnimation {
public:
    static constexpr float RISE_TIME = 0.7f;
    static constexpr float FADE_TIME = 0.55f;

    engine::Ref<engine::motion::Animator> animator;
    engine::Ref<engine::GameObject> maxUpgrade;  // the finished look's object
    engine::Ref<engine::world2d::SpriteRenderer> buildingSpriteRenderer;
    std::string showAnimation, hideAnimation;
    RiseCurves curves;

    void PlayShowAnimation(Action onComplete) override;
    void PlayHideAnimation(Action onComplete) override;
    void PlayUpgradeAnimation(Action onCompleteUpgrade) override;
};

class MetaAnimationWithAnimator : public BaseMetaAnimation {
public:
    static constexpr float FADE_TIME = 0.3f;

    // The animator plays an effect over the building sprite instead of animating the look itself.
    bool isBuildingFX = false;
    engine::Ref<engine::world2d::SpriteRenderer> buildingSpriteRenderer;
    engine::Ref<MaxUpgrade> maxUpgrade;
    engine::Ref<engine::motion::Animator> animator;
    std::string showAnimation, hideAnimation, upgradeAnimation;

    void PlayShowAnimation(Action onComplete) override;
    void PlayHideAnimation(Action onComplete) override;
    void PlayUpgradeAnimation(Action onCompleteUpgrade) override;

protected:
    // Life cycle: OnEnable switches an effect's animator off until an upgrade plays it.
    void OnEnable() override;
};

// The sprite's alpha, its colour otherwise kept.
void SetSpriteAlpha(engine::world2d::SpriteRenderer& sprite, float alpha);

}  // namespace dunmere::town::animation
