// FindItemEffect is the trail that flies from an order card's find button to the board item that makes
// the wanted item, along a curve bent through a middle point, with a burst at each end.
#pragma once

#include <functional>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::orders::ui {

class FindItemEffect : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::Transform> midPoint;  // the curve's fixed middle control point
    engine::Ref<engine::GameObject> trail;
    engine::Ref<engine::GameObject> blastPS;         // the burst where the trail arrives
    engine::Ref<engine::GameObject> searchButtonPS;  // the burst at the button
    float speed = 0.5f;        // flight seconds
    float blastSpeed = 0.32f;  // seconds before the end burst
    float blastSeconds = 0.3f;
    engine::motion::AnimationCurve curve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void PlayFindEffect(engine::Transform& startPointTransform, engine::Transform& endPointTransform,
                        std::function<void()> onComplete);

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine MoveTrailWithCurve();
    engine::Routine WaitAndPlayBlastEffect();
    engine::Ref<engine::Transform> startPoint_, endPoint_;
    std::function<void()> onComplete_;
};

}  // namespace dunmere::orders::ui
