// MaxTierShine is the look of a last-tier collectible, balloon or material: while the item is the last
// tier of its chain a band of light sweeps across its picture and the picture pulses without end;
// otherwise the band is dark and the picture rests at scale 1.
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
namespace dunmere::frame::ui::anim {
class MaterialFill;
}

namespace dunmere::board::items {

class MaxTierShine {
public:
    // The pulse's shape over one loop (template data): 0 at rest, 1 at the peak.
    engine::motion::AnimationCurve EaseShineCurve = engine::motion::AnimationCurve(
        {{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});

    // Sweeps the band and pulses the picture when isMaxItem, otherwise stops both and rests the picture.
    void PlayMaxTierAnimation(engine::Transform* picture, bool isMaxItem);
    // The same for an item's own picture and asset.
    void PlayMaxTierAnimation(BaseItem& item);
    void Stop();
    // The band on the picture ("Shine"), made with the picture's first last tier; none before.
    frame::ui::anim::MaterialFill* Band() const;

private:
    engine::motion::Tween tween;
    engine::Ref<engine::Transform> picture_;
    engine::Ref<frame::ui::anim::MaterialFill> _shineMaterialFill;
};

}  // namespace dunmere::board::items
