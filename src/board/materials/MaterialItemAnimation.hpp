// MaterialItemAnimation flies copies of a collected material's picture along a bowed curve to the
// storage button, a few at a time, and runs the caller's action when the last one lands. The flyers are
// pictures on the board screen's top layer, kept and reused.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "frame/Manager.hpp"

namespace dunmere::board::materials {

class MaterialItemAnimation : public frame::Manager<MaterialItemAnimation> {
public:
    // --- Scene data ---
    // How far the curve bows out, as a share of the distance flown.
    float magnitude = 0.4f;
    // Curve parameter per second.
    float speed = 1.6f;
    // Seconds between two flyers.
    float interval = 0.08f;
    engine::motion::AnimationCurve moveCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::motion::AnimationCurve scaleCurve = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Vec3 startSize{1.5f, 1.5f, 1.5f};
    engine::Vec3 endSize{0.5f, 0.5f, 0.5f};
    // The side of a flyer at scale 1, in the layer's units.
    float flyerSide = 110;

    // Flies max(1, min(amount, 3)) copies of the sprite from start to end (world positions) and runs
    // endAction when the last arrives.
    void StartCollectAnimation(const std::string& sprite, engine::Vec3 startPos, engine::Vec3 endPos,
                               std::function<void()> endAction, int amount);
    // The flyers in the air.
    int FlyersInAir() const { return inAir_; }

    // The point of the cubic curve at s.
    static engine::Vec3 Bezier(engine::Vec3 a, engine::Vec3 c1, engine::Vec3 c2, engine::Vec3 b, float s);

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::GameObject& TakeFlyer(const std::string& sprite, engine::Vec3 at);
    engine::Routine Launch(std::vector<engine::Ref<engine::GameObject>> flyers, engine::Vec3 start,
                           engine::Vec3 end, std::function<void()> endAction);
    engine::Routine Fly(engine::Ref<engine::GameObject> flyer, engine::Vec3 start, engine::Vec3 end,
                        bool last, std::function<void()> endAction);

    std::vector<engine::Ref<engine::GameObject>> pool_;
    int inAir_ = 0;
};

}  // namespace dunmere::board::materials
