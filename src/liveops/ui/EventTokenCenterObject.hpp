// EventTokenCenterObject is the reward road's large centre token: a "+N" token that travels from a served
// order's card to the middle of the screen, growing as it goes, and bursts there into large flying tokens
// that carry the end action to the road's icon. It is made for one effect and destroys itself.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class CanvasGroup;
class Image;
class Text;
}

namespace dunmere::liveops::ui {

class RewardRoadEventTokenAnimation;

class EventTokenCenterObject : public engine::Component {
public:
    using Curve = engine::motion::AnimationCurve;
    static constexpr float PICTURE_FADE_SECONDS = 0.2f;
    static constexpr double SETTLE_WAIT_SECONDS = 0.5;
    static constexpr float SETTLE_SECONDS = 0.4f;

    // --- Template data ---
    engine::Ref<engine::GameObject> endPostionObject;  // the middle of the screen
    engine::Ref<engine::GameObject> rewardParent;
    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<engine::ui::Text> rewardText;
    engine::Ref<engine::ui::CanvasGroup> rewardTextGroup;
    float animationDelay = 0, moveDelay = 0;  // kept for the designers; the travel does not read them
    float moveAnimationTime = 0.6f;
    Curve scaleCurve = Curve::EaseInOut(0, 0.6f, 1, 1.6f);
    Curve moveCurve = Curve::EaseInOut(0, 0, 1, 1);

    // --- State of the running token ---
    engine::Vec3 startPosition{}, endPosition{};
    std::function<void()> onAnimationEnd;
    engine::Ref<RewardRoadEventTokenAnimation> rewardRoadEventTokenAnimation;

    void PlayTokenAnimation(RewardRoadEventTokenAnimation& host, const std::string& tokenSprite, int value, engine::Vec3 startPosition,
                            std::function<void()> onAnimationEnd);

protected:
    bool WantsUpdate() const override { return false; }
    // A token that goes before its burst still hands the end action on: the display always follows.
    void OnDestroy() override;

private:
    engine::Routine Travel();
    void Burst();

    std::string sprite_;
    int value_ = 0;
};

}  // namespace dunmere::liveops::ui
