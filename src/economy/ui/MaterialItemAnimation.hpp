// MaterialItemAnimation is the effects view's flight of a collected material: up to three copies of its
// picture leave the point where it lay on the board one after another and fly along a curve that bows out
// to the side, shrinking, to their target (the storage button); the caller's action runs when the last
// one arrives. A landed copy is hidden at once and goes back to the pool a moment later. The material is
// in the stock before the first copy moves: when the view is switched off mid-way the flight ends at once
// and its action still runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "frame/util/ObjectPool.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class RectTransform;
}

namespace dunmere::economy::ui {

class MaterialItemAnimation : public engine::Component {
public:
    using Curve = engine::motion::AnimationCurve;
    static constexpr int MOST_FLYERS = 3;
    static constexpr float LANDED_HOLD_SECONDS = 0.5f;

    // --- Scene data ---
    float magnitude = 0.4f;                            // how far the curve bows out, per unit of distance
    frame::ObjectTemplatePtr objectToAnimate;          // an icon; its picture is set per flight
    engine::Ref<engine::ui::RectTransform> StartRect;  // pinned where each flight starts
    float speed = 1.6f;                                // curve parameter per second
    float interval = 0.08f;                            // seconds between two copies
    Curve moveCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve scaleCurve = Curve::Linear(0, 0, 1, 1);

    // --- State ---
    engine::Vec3 startSize{1.5f, 1.5f, 1.5f}, endSize{0.5f, 0.5f, 0.5f};  // set at each start
    engine::Vec3 viewportPoint{};

    // Flies max(1, min(amount, 3)) copies of the sprite from a point on the board to `endPos` (a world
    // position of the interface) and runs endAction when the last arrives.
    void StartCollectAnimation(const std::string& sprite, engine::Vec3 startPos, engine::Vec3 endPos,
                               std::function<void()> endAction, int amount);
    // The copies in the air or just landed (not yet back in the pool).
    size_t FlyersInAir() const { return flyers_.size(); }

    // The point of the cubic curve at s.
    static engine::Vec3 Bezier(engine::Vec3 a, engine::Vec3 c1, engine::Vec3 c2, engine::Vec3 b, float s);

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Flyer {
        engine::Ref<engine::GameObject> object;
        std::function<void()> endAction;  // the last copy's
        float delay = 0, u = 0, hold = 0;
        bool launched = false, landed = false;
        engine::Vec3 start{}, c1{}, c2{}, end{};
    };
    // Moves a copy by one frame; true once it may go back to the pool.
    bool Step(Flyer& f, float dt);
    void Land(Flyer& f);

    std::vector<Flyer> flyers_;
};

}  // namespace dunmere::economy::ui
