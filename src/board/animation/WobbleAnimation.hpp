// WobbleAnimation plays the scale pulses of board items: the press wobble, the merge pulse and the
// landing wobble after a flight. One pulse at a time per transform: a request for a transform that is
// pulsing now is dropped. Every pulse treats 0.75 as the item's rest scale.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::board::animation {

class WobbleAnimation : public engine::Component {
public:
    // Progress per second of the press wobble and the landing wobble.
    float _speed = 4;
    engine::motion::AnimationCurve _wabbleCurve, _mergeScaleCurve, _wabbleCurve2;

    // The optional action runs when the pulse starts, before its first frame.
    void PlayWobbleAnimation(engine::Transform& transform, std::function<void()> action = {});
    void PlayMergeAnimation(engine::Transform& transform, std::function<void()> action = {});
    void PlayAfterMoveWobbleAnimation(engine::Transform& transform);
    bool IsWobbling(const engine::Transform& transform) const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    enum class Pulse { Press, Merge, Landing };
    void Play(engine::Transform& transform, Pulse pulse, std::function<void()> action);
    // The transforms pulsing now, by instance id.
    std::vector<uint64_t> itemsTransforms;
    friend struct WobbleListEntry;
};

}  // namespace dunmere::board::animation
