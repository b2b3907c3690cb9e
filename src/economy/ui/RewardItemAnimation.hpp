// RewardItemAnimation flies a few copies of a picture from one transform to another along a curve through
// two jittered middle points, pulsing the target as each lands: items won in the town fly to a button,
// and (CurrencyReverseAnimationRevamp) coins spent in the town fly from the coin counter to what they pay
// for. The flight only shows a change that the caller has already made.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "frame/SFXType.hpp"
#include "frame/util/ObjectPool.hpp"

namespace dunmere::engine {
class GameObject;
class Transform;
}
namespace dunmere::engine::ui {
class RectTransform;
}

namespace dunmere::economy::ui {

class RewardItemAnimation : public engine::Component {
public:
    using Curve = engine::motion::AnimationCurve;
    static constexpr float JITTER = 0.5f;

    // --- Scene data ---
    frame::ObjectTemplatePtr objectToAnimate;  // an icon; its picture is set per flight
    engine::Ref<engine::Transform> midPos, midPos2;
    engine::Ref<engine::ui::RectTransform> startPos;  // pinned for flights from the world
    float speed = 10;
    float interval = 0.08f;
    Curve moveCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve scaleCurve = Curve::Linear(0, 0, 1, 1);
    Curve scaleCurveOnPlace = Curve::EaseInOut(0, 0, 1, 1);
    engine::Vec3 endSize{1, 1, 1};
    bool useOnPlaceAnimation = true;
    bool doSparkleEffect = false;                // sparkles where each icon lands
    frame::ObjectTemplatePtr feedBackParticles;  // those sparkles
    float speedOnPlace = 0.2f;
    engine::Vec3 startSizeOnPlace{1.2f, 1.2f, 1}, endSizeOnPlace{1, 1, 1};
    bool canPlaySound = false;
    frame::SFXType sfxType = frame::SFXType::None;

    // From a widget to a target, `objects` icons (1 to 6).
    void PlayUIAnimation(const engine::Transform& start, engine::Transform& target, const std::string& sprite, int objects,
                         bool setClamp);
    // From a point in the world (through the running camera) to a target.
    void PlayWorldAnimation(engine::Vec3 startWorldPos, engine::Transform& target, const std::string& sprite, int amount,
                            bool setClamp);
    bool IsAnimationInProgress() const { return !flyers_.empty(); }
    size_t FlyersInFlight() const { return flyers_.size(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Flyer {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Transform> target;
        float delay = 0, t = 0, duration = 0;
        bool launched = false;
        engine::Vec3 from{}, m1{}, m2{}, s0{};
    };
    struct Pulse {
        engine::Ref<engine::Transform> target;
        float t = 0;
    };
    void Animate(engine::Vec3 from, engine::Transform& target, const std::string& sprite, int count);
    bool Step(Flyer& f, float dt);
    void Land(Flyer& f);
    std::vector<Flyer> flyers_;
    std::vector<Pulse> pulses_;
};

// Coins paid in the town leave the coin counter for what they pay for.
class CurrencyReverseAnimationRevamp : public RewardItemAnimation {
public:
    engine::Ref<engine::Transform> endPos;  // the coin counter, where the coins leave from
    std::string coinSprite;

    void PlayUIAnimation(engine::Transform& targetTransform, int objects, bool setClamp);
};

// The point of a flight at progress k from p0 to p3, drawn by the two jittered middles m1, m2 and the
// plain middle point `mid` (the shape of every curved reward flight).
engine::Vec3 CurvedFlightPoint(engine::Vec3 p0, engine::Vec3 mid, engine::Vec3 m1, engine::Vec3 m2, engine::Vec3 p3, float k);

}  // namespace dunmere::economy::ui
