/*
 * Moves cloud sprites between a captured start pose and a configured end pose, and rotates the
 * idle clouds. CloudAnimationHandler starts all its clouds' drifts together, each with its own
 * delay, sleeps for the longest of them, then switches itself off and calls back through Finish.
 * CloudIdleAnimation keeps itself going by queueing its own next call on the shared
 * CoroutineRunner.
 */
#include "town/animation/Clouds.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/SoundManager.hpp"
#include "frame/ui/anim/MoveWithCurveCoroutine.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "town/animation/BuildingAnimations.hpp"

namespace dunmere::town::animation {

// --- One cloud -------------------------------------------------------------------------------------------------

void CloudAnimation::Start() { Capture(); }

void CloudAnimation::Capture() {
    captured_ = true;
    startPosition = transform().localPosition;
    startScale = transform().lossyScale();
    if (auto* sprite = cloud.Get()) startAlpha = sprite->color.a;
}

void CloudAnimation::PlayCloudFadeOutAnimation(float startDelay) { StartRoutine(DoCloudAnimation(false, startDelay)); }

void CloudAnimation::PlayCloudFadeInAnimation(float startDelay) { StartRoutine(DoCloudAnimation(true, startDelay)); }

// Here c is 0 at the start pose and 1 at the end pose. With a start alpha of 0.8 and an end alpha
// of 0, c = 0.25 gives 0.6.
void CloudAnimation::Pose(float c) {
    engine::Transform& t = transform();
    t.localPosition = engine::Vec3::Lerp(startPosition, endPosition, c);
    t.localScale = engine::Vec3::Lerp(startScale, endScale, c);
    if (auto* sprite = cloud.Get()) SetSpriteAlpha(*sprite, startAlpha + (endAlpha - startAlpha) * c);
}

engine::Routine CloudAnimation::DoCloudAnimation(bool isReverseAnimation, float startDelay) {
    // A drift asked for in the frame the cloud came on starts from where the cloud is.
    if (!captured_) Capture();
    if (startDelay > 0) co_await engine::WaitSeconds{startDelay};
    const float end = isReverseAnimation ? 0.f : 1.f;
    // This also keeps the division below away from zero.
    if (animationTime <= 0) {
        Pose(end);
        co_return;
    }
    const float rate = 1.f / animationTime;
    float i = 0;
    while (true) {
        i += float(engine::Time::deltaTime) * rate;
        // Backward drifts run the same i and mirror it: at i = 0.2 the outward pose is 0.2 and the
        // backward one 0.8. The clamp makes the last step land exactly on 1 or 0 when a frame
        // overshoots.
        Pose(std::clamp(isReverseAnimation ? 1 - i : i, 0.f, 1.f));
        if (i >= 1) co_return;
        co_await engine::NextFrame{};
    }
}

// --- A group's clouds ----------------------------------------------------------------------------------------

float CloudAnimationHandler::GetHideAnimationTime() const {
    // Two clouds of 1.5 seconds with delays of 0 and 0.5 give 2.
    float longest = 0;
    for (const CloudAnimationData& entry : cloudAnimationDatas)
        if (const CloudAnimation* view = entry.cloudAnimationView.Get())
            longest = std::max(longest, view->animationTime + entry.delayTime);
    return longest;
}

void CloudAnimationHandler::HideAnimation(std::function<void()> onHidden) {
    if (!gameObject().activeInHierarchy()) return;
    for (const CloudAnimationData& entry : cloudAnimationDatas)
        if (CloudAnimation* view = entry.cloudAnimationView.Get()) view->PlayCloudFadeOutAnimation(entry.delayTime);
    action = std::move(onHidden);
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::CloudDisappeer);
    const float wait = GetHideAnimationTime();
    // With no cloud present, or no time and no delay on them, the set finishes within this call.
    if (wait <= 0) {
        Finish();
        return;
    }
    StartRoutine(FinishAfter(wait));
}

engine::Routine CloudAnimationHandler::FinishAfter(double seconds) {
    co_await engine::WaitRealtime{seconds};
    Finish();
}

void CloudAnimationHandler::Finish() {
    gameObject().SetActive(false);
    // The action is moved out and the member cleared before the call, so a callback that stores a
    // new action does not have it wiped. The explicit nullptr is needed because a moved-from
    // std::function has an unspecified state.
    std::function<void()> done = std::move(action);
    action = nullptr;
    if (done) done();
}

// --- The idle cloud ------------------------------------------------------------------------------------------

void CloudIdleAnimation::StartCloudAnimation() {
    if (cloudList.empty()) return;
    // Both bounds are inclusive, so three clouds give 0 to 2; an empty list would wrap the upper
    // bound, hence the return above, which also ends the cycle. The same cloud may be picked twice
    // running.
    std::uniform_int_distribution<size_t> pick(0, cloudList.size() - 1);
    const size_t chosen = pick(random_);
    for (auto& ref : cloudList)
        if (auto* move = ref.Get()) move->gameObject().SetActive(false);
    if (auto* move = cloudList[chosen].Get()) {
        // The flag is set before the object comes on, so whatever activation runs already reads it
        // as true.
        move->isOn = true;
        move->gameObject().SetActive(true);
    }
    auto* runner = frame::CoroutineRunner::Instance();
    if (!runner) return;
    engine::Ref<CloudIdleAnimation> self(this);
    runner->Wait(PERIOD, [self] {
        if (auto* idle = self.Get()) idle->StartCloudAnimation();
    });
}

}  // namespace dunmere::town::animation
