// FindItemEffect is the trail that flies from an order card's find button to the board item that makes
// the wanted item, along a curve bent through a middle point, with a burst at each end; once there, a
// pointer stands over that item for pointSeconds, long enough for the player to find it on the board.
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
    // Stands over the found item (its first child bobs above the item) from the trail's arrival.
    engine::Ref<engine::GameObject> pointer;
    float pointSeconds = 1.5f;
    float pointerBob = 14;  // canvas units the pointer's picture bobs by
    engine::motion::AnimationCurve curve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void PlayFindEffect(engine::Transform& startPointTransform, engine::Transform& endPointTransform,
                        std::function<void()> onComplete);

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine MoveTrailWithCurve();
    engine::Routine WaitAndPlayBlastEffect();
    engine::Routine PointAtSource();
    engine::Ref<engine::Transform> startPoint_, endPoint_;
    std::function<void()> onComplete_;
};

}  // namespace dunmere::orders::ui
