// CurrencyAnimationRevamp flies a currency's icons from where it was earned to its counter on the top
// bar: each icon drops in a short punch, then arcs to the counter, which bounces as it lands. The first
// landing of a flight reports the flight's whole amount (onAnimationStart) and the last landing of all
// overlapping flights reports that the counter may show its final value (onAnimationEnd).
//
// The icons are stepped by the animator's Update, all flights in one walk. A flight must never be lost:
// when the animator's object is switched off (or goes) mid-way, every icon in the air lands at once, so
// both callbacks still run.
#pragma once

#include <functional>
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

// What the animators that fly icons to a counter share at each landing: sparkles where the icon lands and,
// when asked for, the counter icon's bounce with its sound. The bounce scales the icon by its curve and
// lifts it step by step; every landing starts its own, and overlapping bounces all write the icon.
class CounterLandingAnimator : public engine::Component {
public:
    using Curve = engine::motion::AnimationCurve;

    // --- Scene data ---
    engine::Ref<engine::Transform> endPos;      // the counter icon the flyers land on
    frame::ObjectTemplatePtr feedBackParticles;  // sparkles at each landing; none: no sparkles
    Curve scaleCurveOnPlace = Curve::Linear(0, 0, 1, 1);  // from startSizeOnPlace down to endSizeOnPlace
    Curve positionCurveOnPlace = Curve::Constant(0, 1, 0);
    bool useOnPlaceAnimation = true;
    float speedOnPlace = 0.2f;  // seconds of the counter's bounce
    engine::Vec3 startSizeOnPlace{1.25f, 1.25f, 1}, endSizeOnPlace{1, 1, 1};
    float offsetPosY = 10;
    bool canPlaySound = true;
    frame::SFXType sfxType = frame::SFXType::None;

    // --- State ---
    engine::Vec3 targetPos{};  // the counter icon's local position at rest

protected:
    // Takes the icon's rest position.
    void Awake() override;
    // An icon has reached the counter: the sparkles, and the bounce with its sound.
    void LandOnCounter();
    void StepBounces(float dt);
    // Puts the icon at rest at once (the animator is switched off).
    void SettleBounces();

private:
    struct Bounce {
        float t = 0;
        engine::Vec3 working{};
    };
    std::vector<Bounce> bounces_;
};

class CurrencyAnimationRevamp : public CounterLandingAnimator {
public:
    using Curve = engine::motion::AnimationCurve;
    // Every caller in the game asks for the 1-to-6 clamp.
    static constexpr int CLAMPED_MAX = 6, UNCLAMPED_MIN = 6, UNCLAMPED_MAX = 15;
    static constexpr float DEFAULT_SPEED = 12.f;

    // --- Scene data ---
    frame::ObjectTemplatePtr objectToAnimate;         // the flyer: an icon under a RectTransform
    engine::Ref<engine::ui::RectTransform> startRect;  // where flyers are made
    engine::Ref<engine::ui::RectTransform> startPos;   // where the punch starts
    float speed = DEFAULT_SPEED;                       // world units per second
    float interval = 0.06f;                            // seconds between two launches
    Curve moveCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve moveCurvePunch = Curve::EaseInOut(0, 0, 1, 1);
    Curve scaleCurve = Curve::Linear(0, 0, 1, 1);
    engine::Vec3 startSize{0.6f, 0.6f, 1}, endSize{1, 1, 1};
    bool isLeftDirection = true;
    engine::Vec2 punchOffset{0.2f, 0.6f};

    // --- State ---
    engine::Vec3 viewportPoint{};
    engine::Vec3 endScale{1, 1, 1};

    // Starts a flight from a point in the world (seen through the board camera while the board runs,
    // else the town camera).
    void PlayWorldAnimation(engine::Vec3 startWorldPos, int earnedAmount, bool setClamp);
    // Starts a flight from a point of the interface (a widget's position).
    void PlayUIAnimation(engine::Vec3 anchorPosition, int earnedAmount, bool setClamp);
    // Replaces both callbacks; either may be empty.
    void RegisterAnimationEvents(std::function<void(int)> onStart, std::function<void()> onEnd);
    bool IsAnimationInProgress() const { return !flyers_.empty(); }
    size_t FlyersInFlight() const { return flyers_.size(); }
    static int GetQuantityAmount(int amount, bool setClamp);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Flyer {
        engine::Ref<engine::GameObject> object;
        int amount = 0;
        bool first = false;
        float delay = 0;  // until its launch
        bool launched = false, flying = false;
        float t = 0;      // punch progress, then travelled distance
        engine::Vec3 from{}, to{}, s0{};
        float distance = 0;
    };
    void Animate(int amount, bool setClamp);
    void Launch(Flyer& f);
    // Moves a flyer by one frame; true once it has landed.
    bool Step(Flyer& f, float dt);
    void Land(Flyer& f, bool withBounce);
    void SettleAll(bool recycle);

    std::vector<Flyer> flyers_;
    std::function<void(int)> onAnimationStart;
    std::function<void()> onAnimationEnd;
    bool settling_ = false;
};

// The viewport point (0..1, origin bottom-left) of a world position, seen through the board camera while
// the board runs, else the town camera; none without a camera.
bool WorldToViewport(engine::Vec3 world, engine::Vec3& viewport);
// The world position, in the canvas of `space`, of where the widget (on any canvas) is seen on the screen:
// canvases drawn through different cameras place the same screen point at different world positions.
engine::Vec3 SeenIn(const engine::Transform& widget, const engine::Transform& space);
// Pins a rectangle at a viewport point of its parent (anchors at the point, no offset).
void PinAtViewport(engine::ui::RectTransform& rect, engine::Vec3 viewport);
// Where a flyer's punch drops it: down to the left (both offsets between -punchOffset.x and -punchOffset.y)
// or down to the right.
engine::Vec3 PunchTarget(engine::Vec3 from, bool isLeftDirection, engine::Vec2 punchOffset);
// A landed flyer goes back to the object pool (destroyed when there is none).
void RecycleFlyer(engine::GameObject* flyer);

// Moves every flyer by one frame (`step` answers whether it has landed) and hands each landed one, already
// out of the list, to `land`. Landings may start new flights: the walk goes by index, new flyers included.
template <typename Flyer, typename Step, typename Land>
void StepFlyers(std::vector<Flyer>& flyers, Step step, Land land) {
    for (size_t i = 0; i < flyers.size();) {
        if (!step(flyers[i])) {
            ++i;
            continue;
        }
        Flyer landed = flyers[i];
        flyers.erase(flyers.begin() + std::ptrdiff_t(i));
        land(landed);
    }
}

}  // namespace dunmere::economy::ui
