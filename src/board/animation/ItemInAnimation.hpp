// ItemInAnimation flies board items: the spawn flight of a new item from its producer into its cell (an
// overshooting arc, then a settle), the serve flight of an item to an order, and the quick return of an
// item whose drop was refused. Items travel under the travel layer and come back under the item factory
// when they land.
//
// A flight runs on the item itself: when the item goes back to its pool the flight stops and its action
// never runs. A flight keeps its own copy of the timing and curves, so a flight that outlives the board
// scene (a served item) still lands.
#pragma once

#include <functional>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::board {
class BaseItem;
}

namespace dunmere::board::animation {

class WobbleAnimation;

class ItemInAnimation : public engine::Component {
public:
    // Seconds of the first phase of a spawn flight; half of it is the second phase, a quarter of it a
    // wrong-drop return, and it is the wait before an order serve's completion.
    float _itemDropspeed = 0.5f;
    // How far past its cell the first phase of a spawn flight aims, in world units.
    float distance = 5;
    engine::Ref<engine::Transform> _parentTransform;
    engine::motion::AnimationCurve _x_Curve, _y_Curve, _scaleCurve, _scaleCurve2, _foodServeScaleCurve;
    engine::Ref<board::animation::WobbleAnimation> WobbleAnimation;

    // Spawn flight to the item's cell (or to the target), then the action.
    void PlayItemAnimationWithAction(BaseItem& item, std::function<void()> action);
    void PlayItemAnimationWithAction(BaseItem& item, engine::Transform& target, std::function<void()> action);
    void PlayServeItemAnimationWithAction(BaseItem& item, engine::Transform& target, std::function<void()> action);
    void PlayWrongDropAnimation(BaseItem& item, std::function<void()> action);
    void PlayItemLerpAnimation(BaseItem& item, engine::Transform& target);

    // The point d world units past the end on the line from start through end; the end itself when the
    // two are (almost) the same point.
    static engine::Vec3 CalculatePositionAtDistance(engine::Vec3 start, engine::Vec3 end, float d);

    struct Shape;

protected:
    bool WantsUpdate() const override { return false; }

private:
    Shape CurrentShape() const;
    void ToTravelLayer(BaseItem& item) const;
};

}  // namespace dunmere::board::animation
