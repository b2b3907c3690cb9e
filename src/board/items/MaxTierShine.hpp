// MaxTierShine is the look of a last-tier collectible or balloon: its picture pulses without end while
// the item is the last tier of its chain, and rests at scale 1 otherwise.
#pragma once

#include "engine/Object.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "engine/motion/Tween.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::board {
class BaseItem;
}

namespace dunmere::board::items {

class MaxTierShine {
public:
    // The pulse's shape over one loop (template data): 0 at rest, 1 at the peak.
    engine::motion::AnimationCurve EaseShineCurve = engine::motion::AnimationCurve(
        {{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});

    // Pulses the picture when isMaxItem, otherwise stops a pulse and rests the picture.
    void PlayMaxTierAnimation(engine::Transform* picture, bool isMaxItem);
    // The same for an item's own picture and asset.
    void PlayMaxTierAnimation(BaseItem& item);
    void Stop();

private:
    engine::motion::Tween tween;
    engine::Ref<engine::Transform> picture_;
};

}  // namespace dunmere::board::items
