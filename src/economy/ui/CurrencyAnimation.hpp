// CurrencyAnimation is a second fly-to-counter animator that a scene may hold and bind to buttons or
// animation events: icons punch out of a start point and fly along a curve through two middle points to
// the counter, which sparkles and bounces with its sound as each lands, with their own limits on the
// number of icons; it reports no start or end of a flight, but can split an amount into value shares for
// its listeners without any flight (PlayCounterAnimation).
#pragma once

#include <functional>
#include <vector>

#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "engine/Event.hpp"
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

class CurrencyAnimation : public CounterLandingAnimator {
public:
    using Curve = engine::motion::AnimationCurve;
    static constexpr int CLAMPED_MAX = 8, UNCLAMPED_MAX = 15, MAX_SHARES = 3;

    // --- Scene data ---
    frame::ObjectTemplatePtr objectToAnimate;
    engine::Ref<engine::ui::RectTransform> startRect;
    engine::Ref<engine::Transform> midPos, midPos2;
    float speed = 10;      // world units per second
    float interval = 0.06f;
    Curve moveCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve scaleCurve = Curve::Linear(0, 0, 1, 1);
    engine::Vec3 startSize{0.6f, 0.6f, 1}, endSize{1, 1, 1};
    bool isLeftDirection = true;
    engine::Vec2 punchOffset{0.2f, 0.6f};

    // Called with (share, isLastObject) for each share of PlayCounterAnimation. Walked over a copy.
    engine::Event<int, bool> onObjectAnimationComplete;

    void PlayAnimation(engine::Vec3 startWorldPos, int amount, bool setClamp);
    void PlayUIAnimation(engine::Vec3 anchorPosition, int objects, bool setClamp);
    // Reports 1 to 3 shares of the quantity (adding up to it), the last marked, without any flight.
    void PlayCounterAnimation(int quantity);
    bool IsAnimationInProgress() const { return !flyers_.empty(); }

    // 1 for 0 or less; otherwise the amount, at most 8 with the clamp and 15 without.
    static int GetQuantityAmount(int amount, bool setClamp);
    // `count` entries adding up to the value: all value / count but the last, which takes the rest.
    static std::vector<int> AssignCurrencyToSpawnedObjects(int value, int count);

protected:
    void Update() override;
    // Switched off, the icons in the air go back to the pool and the counter comes to rest.
    void OnDisable() override;

private:
    struct Flyer {
        engine::Ref<engine::GameObject> object;
        float delay = 0, t = 0, duration = 0;
        bool launched = false, punching = true;
        engine::Vec3 from{}, to{}, m1{}, m2{};
    };
    void Animate(int amount, bool setClamp);
    bool Step(Flyer& f, float dt);
    std::vector<Flyer> flyers_;
};

}  // namespace dunmere::economy::ui
