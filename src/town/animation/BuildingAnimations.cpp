/*
 * Plays the show, hide and upgrade sequences of a building level by switching objects, running
 * clips and moving sprites, then calls back. Work over time takes two routes: RiseSprite and
 * Upgrade are routines stepped by the component that starts them, while After and PlayClipLater
 * queue delays on the shared CoroutineRunner. After drops its action once the animation has gone,
 * and callbacks passed through it rely on that when they use self.Get() untested. Both
 * effect-driven upgrades hide the sprite, start the show clip, let PlayShowAnimation time it,
 * bring the sprite in, then play the hide clip.
 */
#include "town/animation/BuildingAnimations.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/SoundManager.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "town/Building.hpp"

namespace dunmere::town::animation {

using engine::motion::Tween;
using engine::world2d::SpriteRenderer;

namespace {
void Run(const Action& action) {
    if (action) action();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* g = object.Get()) g->SetActive(on);
}

void SetActive(const engine::Ref<SpriteRenderer>& sprite, bool on) {
    if (auto* s = sprite.Get()) s->gameObject().SetActive(on);
}

float ClipLength(const engine::Ref<engine::motion::Animator>& animator, const std::string& clip) {
    return frame::CoroutineRunner::GetAnimatorClipLength(animator.Get(), clip);
}

void Play(const engine::Ref<engine::motion::Animator>& animator, const std::string& clip) {
    if (auto* a = animator.Get()) a->Play(clip, 0);
}

// Transparent and off, until a reveal brings it in.
void HideUnseen(const engine::Ref<SpriteRenderer>& sprite) {
    if (auto* s = sprite.Get()) {
        SetSpriteAlpha(*s, 0);
        s->gameObject().SetActive(false);
    }
}

// Fades the sprite in from transparent.
void FadeIn(SpriteRenderer& sprite, float duration) {
    // The tween starts from what its getter reads, so alpha has to be 0 before it is created. Its
    // lambdas run on later frames and therefore go through a Ref, not the reference parameter.
    SetSpriteAlpha(sprite, 0);
    engine::Ref<SpriteRenderer> ref(&sprite);
    Tween::Fade(
        sprite, [ref] { auto* s = ref.Get(); return s ? s->color.a : 0.f; },
        [ref](float a) { if (auto* s = ref.Get()) SetSpriteAlpha(*s, a); }, 1, duration)
        .SetLink(sprite);
}
}  // namespace

void SetSpriteAlpha(SpriteRenderer& sprite, float alpha) { sprite.color.a = alpha; }

// --- The common parts ------------------------------------------------------------------------------------

void BaseMetaAnimation::PlaySound() const {
    if (sfxType == frame::SFXType::None) return;
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(sfxType);
}

void BaseMetaAnimation::After(double seconds, Action action) {
    auto* runner = frame::CoroutineRunner::Instance();
    if (!runner) return;
    // A Ref, not this, is captured because the shared host can outlive the component.
    engine::Ref<BaseMetaAnimation> self(this);
    runner->Wait(seconds, [self, action = std::move(action)] {
        if (self.Get()) Run(action);
    });
}

void BaseMetaAnimation::PlayClipLater(double seconds, engine::Ref<engine::motion::Animator> clips, std::string clip,
                                      Action then) {
    engine::Ref<BaseMetaAnimation> self(this);
    After(seconds, [self, clips, clip = std::move(clip), then = std::move(then)] {
        Play(clips, clip);
        // The clip's length is asked for when the clip starts, and a second After then carries the
        // wait. With a delay of 1 and a clip of 0.8 seconds, the last action runs about 1.8
        // seconds after the call.
        self.Get()->After(ClipLength(clips, clip), then);
    });
}

// The curves come by reference and are read after every suspension, so they must outlive the
// routine; the callers pass their own member.
engine::Routine RiseSprite(engine::Ref<SpriteRenderer> sprite, float rate, float z, const RiseCurves& curves) {
    SpriteRenderer* s = sprite.Get();
    if (!s) co_return;
    s->gameObject().SetActive(true);
    engine::Transform& t = s->transform();
    const float startY = t.localPosition.y;
    // Despite the names, startY is the resting place and endY the low point the sprite rises from.
    // With startY 2 and a height of 1, endY is 1.5, and a position curve value of 0.5 puts the
    // sprite at 1.75.
    const float endY = startY - s->bounds().height / 2;
    float progress = 0;
    while (progress < 1) {
        // An infinite rate times a zero deltaTime would be NaN, so that case goes straight to 1.
        progress = std::isfinite(rate) ? progress + rate * float(engine::Time::deltaTime) : 1.f;
        // The sprite may have been destroyed during the wait, which would leave t dangling, so
        // this test comes before each write.
        if (!sprite.Get()) co_return;
        t.localPosition.y = endY + (startY - endY) * curves.inPosition.Evaluate(progress);
        t.localScale = engine::Vec3(curves.scaleX.Evaluate(progress), curves.scaleY.Evaluate(progress), z);
        co_await engine::NextFrame{};
    }
}

// --- Parts rising ------------------------------------------------------------------------------------------

void BuildingMetaAnimation::OnEnable() {
    for (auto& part : buildingObjects) SetActive(part, false);
}

void BuildingMetaAnimation::PlayShowAnimation(Action onComplete) {
    // Switching the object on can run OnEnable, which turns the parts off, so the parts are
    // switched on after it.
    gameObject().SetActive(true);
    for (auto& part : buildingObjects) SetActive(part, true);
    Run(onComplete);
}

void BuildingMetaAnimation::PlayHideAnimation(Action onComplete) {
    for (auto& part : buildingObjects) SetActive(part, false);
    gameObject().SetActive(false);
    Run(onComplete);
}

void BuildingMetaAnimation::PlayUpgradeAnimation(Action onCompleteUpgrade) {
    gameObject().SetActive(true);
    StartRoutine(Upgrade(std::move(onCompleteUpgrade)));
}

engine::Routine BuildingMetaAnimation::Upgrade(Action onCompleteUpgrade) {
    // A time of 0 makes this infinite, which RiseSprite takes as a jump to the end.
    const float rate = 1.f / time;
    // Rises overlap, since the loop waits for the gaps and not for the rises. With the defaults
    // and three parts they start at about 0.2, 0.4 and 0.6 seconds, each lasting 0.5. The smoke
    // follows at about 1.05, and the final wait of 3 * 0.5 puts the callback at about 2.1.
    for (auto& part : buildingObjects) {
        co_await engine::WaitSeconds{0.2};
        StartRoutine(RiseSprite(part, rate, scale.z, curves));
        co_await engine::WaitSeconds{objectDelayAnimationTime};
    }
    if (!animationObjectList.empty()) {
        engine::Ref<engine::GameObject> smoke = animationObjectList.front();
        After(0.45, [smoke] { SetActive(smoke, true); });
    }
    PlaySound();
    co_await engine::WaitSeconds{double(time) * double(buildingObjects.size())};
    Run(onCompleteUpgrade);
}

engine::Transform* BuildingMetaAnimation::GetSpriteTransform(int index) const {
    if (index < 0 || index >= int(buildingObjects.size())) return nullptr;
    SpriteRenderer* s = buildingObjects[size_t(index)].Get();
    return s ? &s->transform() : nullptr;
}

// --- The finished building's reveal ---------------------------------------------------------------------

void MaxBuildingAnimation::PlayShowAnimation(Action onComplete) {
    gameObject().SetActive(true);
    SetActive(maxUpgrade, true);
    if (!onComplete) return;
    // The action comes half a second before the clip ends: a 2 second clip reports at 1.5. No clip
    // is started here; only its length is used, and the upgrade starts the clip itself.
    After(ClipLength(animator, showAnimation) - 0.5, std::move(onComplete));
}

void MaxBuildingAnimation::PlayHideAnimation(Action onComplete) {
    // The caller goes on at once, while this look stays visible for another half second before it
    // is switched off.
    Run(onComplete);
    engine::Ref<MaxBuildingAnimation> self(this);
    After(0.5, [self] {
        MaxBuildingAnimation* m = self.Get();
        SetActive(m->maxUpgrade, false);
        m->gameObject().SetActive(false);
    });
}

void MaxBuildingAnimation::PlayUpgradeAnimation(Action onCompleteUpgrade) {
    gameObject().SetActive(true);
    HideUnseen(buildingSpriteRenderer);
    PlaySound();
    Play(animator, showAnimation);
    engine::Ref<MaxBuildingAnimation> self(this);
    // With a show clip of 2 seconds and a hide clip of 1, this callback runs at 1.5, the hide clip
    // starts at 2.5, and the upgrade reports at 3.5.
    PlayShowAnimation([self, onCompleteUpgrade = std::move(onCompleteUpgrade)] {
        MaxBuildingAnimation* m = self.Get();
        if (auto* sprite = m->buildingSpriteRenderer.Get()) {
            sprite->gameObject().SetActive(true);
            FadeIn(*sprite, FADE_TIME);
            m->StartRoutine(RiseSprite(m->buildingSpriteRenderer, 1.f / RISE_TIME, 1, m->curves));
        }
        m->PlayClipLater(1, m->animator, m->hideAnimation, [self, onCompleteUpgrade] {
            Run(onCompleteUpgrade);
            // The callback just run may have removed this animation, so self is tested again here.
            if (auto* done = self.Get()) done->gameObject().SetActive(false);
        });
    });
}

// --- Clips ---------------------------------------------------------------------------------------------------

void MetaAnimationWithAnimator::OnEnable() {
    if (!isBuildingFX) return;
    if (auto* a = animator.Get()) a->gameObject().SetActive(false);
}

void MetaAnimationWithAnimator::PlayShowAnimation(Action onComplete) {
    gameObject().SetActive(true);
    if (isBuildingFX) {
        if (auto* max = maxUpgrade.Get()) max->gameObject().SetActive(true);
    } else {
        Play(animator, showAnimation);
    }
    if (!onComplete) return;
    // The wait lasts as long as the show clip even for an effect, where this method plays no clip;
    // PlayUpgradeAnimation has started it by then.
    After(ClipLength(animator, showAnimation), std::move(onComplete));
}

void MetaAnimationWithAnimator::PlayHideAnimation(Action onComplete) {
    Play(animator, hideAnimation);
    engine::Ref<MetaAnimationWithAnimator> self(this);
    After(ClipLength(animator, hideAnimation), [self, onComplete = std::move(onComplete)] {
        // The object is off before the callback runs, unlike in MaxBuildingAnimation, which
        // reports first.
        self.Get()->gameObject().SetActive(false);
        Run(onComplete);
    });
}

void MetaAnimationWithAnimator::PlayUpgradeAnimation(Action onCompleteUpgrade) {
    gameObject().SetActive(true);
    if (!isBuildingFX) {
        Play(animator, upgradeAnimation);
        After(ClipLength(animator, upgradeAnimation), std::move(onCompleteUpgrade));
        return;
    }
    // This follows the switch-on above, because OnEnable turns an effect's animator off, and it
    // precedes Play so that the clip starts on an active object.
    if (auto* a = animator.Get()) a->gameObject().SetActive(true);
    HideUnseen(buildingSpriteRenderer);
    Play(animator, showAnimation);
    engine::Ref<MetaAnimationWithAnimator> self(this);
    PlayShowAnimation([self, onCompleteUpgrade = std::move(onCompleteUpgrade)] {
        MetaAnimationWithAnimator* m = self.Get();
        if (auto* sprite = m->buildingSpriteRenderer.Get()) {
            sprite->gameObject().SetActive(true);
            FadeIn(*sprite, FADE_TIME);
        }
        m->PlayClipLater(1, m->animator, m->hideAnimation, [self, onCompleteUpgrade] {
            // Only the effect's object goes off; the component's own object stays on, as it
            // carries the finished look.
            if (auto* effect = self.Get()->animator.Get()) effect->gameObject().SetActive(false);
            Run(onCompleteUpgrade);
        });
    });
}

}  // namespace dunmere::town::animation
