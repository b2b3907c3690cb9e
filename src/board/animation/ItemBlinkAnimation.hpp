// ItemBlinkAnimation is a looping highlight of one transform (merge hints, tutorials): it zooms in, turns
// to the designers' curve, zooms out, rests, and starts again until stopped.
#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::board::animation {

struct ItemAnimationData {
    // Added to each scale axis at the peak.
    float scaleValue = 0.1f;
    // Progress per second of the turn and of each zoom.
    float rotationTime = 3;
    float zoomInTime = 5;
    float delayLoopTime = 1;
    engine::Vec3 defaultScale{0.75f, 0.75f, 1};
    // Degrees turned per frame, by progress.
    engine::motion::AnimationCurve rotationCurve;
};

class ItemBlinkAnimation : public engine::Component {
public:
    ItemAnimationData _itemAnimationData;

    // Nothing while a loop runs.
    void PlayItemBlinkAnimation(engine::Transform& transform);
    // Stops a running loop and puts the transform back at rest.
    void StopItemBlinkAnimation();
    bool IsBlinking() const { return bool(blinkItemCoroutine); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine DualWubbleRoutine();
    engine::Routine PlayHighLightAnimation();
    engine::Routine PlayRotation();
    engine::Routine PlayZoomOutAnimation();
    void ResetToDefaultTransform();

    engine::RoutineHandle blinkItemCoroutine;
    engine::Ref<engine::Transform> _itemTransform;
};

}  // namespace dunmere::board::animation
