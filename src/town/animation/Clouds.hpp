// The town's clouds. A group still locked by player level lies under a cloud set; when the group opens,
// each cloud drifts to its end place, scale and alpha, and the set switches off. Apart from those, one
// decorative cloud at a time drifts over the town, a new one picked at random every minute.
#pragma once

#include <functional>
#include <random>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace dunmere::engine::world2d {
class SpriteRenderer;
}
namespace dunmere::frame::ui::anim {
class MoveWithCurveCoroutine;
}

namespace dunmere::town::animation {

// One cloud: a drift from the place, scale and alpha it starts with to its end values.
class CloudAnimation : public engine::Component {
public:
    float animationTime = 1.5f;  // seconds of one drift; 0 or below: the drift lands at once
    engine::Ref<engine::world2d::SpriteRenderer> cloud;
    engine::Vec3 endScale{1, 1, 1};
    engine::Vec3 endPosition{};  // local
    float endAlpha = 0;

    void PlayCloudFadeOutAnimation(float startDelay);
    // The same drift backwards, ending on the values it started with.
    void PlayCloudFadeInAnimation(float startDelay);

protected:
    // Life cycle: Start takes the start values (its place, world scale and alpha).
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine DoCloudAnimation(bool isReverseAnimation, float startDelay);
    void Capture();
    void Pose(float c);

    bool captured_ = false;
    engine::Vec3 startPosition{}, startScale{1, 1, 1};
    float startAlpha = 1;
};

// The clouds over one locked group.
class CloudAnimationHandler : public engine::Component {
public:
    struct CloudAnimationData {
        CloudAnimationData(engine::Ref<CloudAnimation> view, float delay) : cloudAnimationView(view), delayTime(delay) {}
        engine::Ref<CloudAnimation> cloudAnimationView;  // may be missing
        float delayTime = 0;                             // seconds before this cloud starts
    };
    std::vector<CloudAnimationData> cloudAnimationDatas;

    // Drifts every cloud away and, once the longest has had its time (real time), switches the set off and
    // calls the action. Nothing at all happens while the set is already off.
    void HideAnimation(std::function<void()> action);
    // Both the longest drift time plus delay over the entries that have a cloud; 0 without one.
    float GetHideAnimationTime() const;
    float GetShowAnimationTime() const { return GetHideAnimationTime(); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine FinishAfter(double seconds);
    void Finish();
    std::function<void()> action;
};

// One idle cloud at a time over the town, picked anew every minute.
class CloudIdleAnimation : public engine::Component {
public:
    static constexpr double PERIOD = 60;
    std::vector<engine::Ref<frame::ui::anim::MoveWithCurveCoroutine>> cloudList;

    void StartCloudAnimation();

protected:
    // Life cycle: Start begins the cycle, which runs as long as the component lives.
    void Start() override { StartCloudAnimation(); }
    bool WantsUpdate() const override { return false; }

private:
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace dunmere::town::animation
