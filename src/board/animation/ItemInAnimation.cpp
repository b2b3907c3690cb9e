/*
 * Moves items along timed paths with coroutines that run on the items themselves. Each public call
 * fixes the end point, puts the item under the travel layer and starts a routine with a copy of
 * the current settings. The routine advances a progress value from 0 to 1, maps it through curves
 * to position and scale, and finally returns the item to the factory. Because an item can vanish
 * between frames, the routines check its reference again after each wait. Spawn and serve flights
 * are wrapped by a second routine that runs the action, while the wrong-drop routine runs its own.
 */
#include "board/animation/ItemInAnimation.hpp"

#include <cmath>

#include "board/BaseItem.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "board/animation/WobbleAnimation.hpp"
#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::animation {

namespace {
constexpr float ARC_HEIGHT = 0.6f;
// Below this length the direction is undefined and the division in CalculatePositionAtDistance
// would blow up.
constexpr float SHORTEST_OVERSHOOT = 1e-5f;
// Progress per second: a serve flight takes 1 / 2.5 = 0.4 seconds, whatever the drop speed is.
constexpr float SERVE_RATE = 2.5f;

// Quadratic curve by repeated interpolation: it starts at s, ends at p and is pulled towards c
// without touching it. At k = 0.5 the result is s/4 + c/2 + p/4, so a control point 0.6 above the
// end lifts the middle by 0.3.
engine::Vec3 Bezier(engine::Vec3 s, engine::Vec3 c, engine::Vec3 p, float k) {
    return engine::Vec3::Lerp(engine::Vec3::Lerp(s, c, k), engine::Vec3::Lerp(c, p, k), k);
}

void SetFlatScale(engine::Transform& t, float s) { t.localScale = {s, s, 1}; }

float Dt() { return float(engine::Time::deltaTime); }

// Lands the item under the factory, where items rest.
void BackToFactory(BaseItem& item) {
    if (auto* factory = ItemFactory::Instance(); factory && item.gameObject().parent() != &factory->gameObject())
        item.gameObject().SetParent(&factory->gameObject());
}
}  // namespace

// Passed by value into the coroutines, whose frames outlive the call that starts them; a reference
// to the component's fields could dangle. The pulse component stays a checked reference, so a
// flight that outlives it lands without the wobble.
struct ItemInAnimation::Shape {
    float dropSpeed;
    float distance;
    engine::motion::AnimationCurve x, y, scale, scale2, serveScale;
    engine::Ref<board::animation::WobbleAnimation> wobble;
};

namespace {
using Shape = ItemInAnimation::Shape;

// Two phases: an arc to a point beyond the cell, then a straight way back to the cell. The control
// point sits above the overshoot point, not above the middle of the way, so the rise is weighted
// towards the far end.
engine::Routine ItemMoveAnimation(Shape shape, engine::Ref<BaseItem> item, engine::Vec3 end) {
    const engine::Vec3 start = item.Get()->transform().position();
    const engine::Vec3 past = ItemInAnimation::CalculatePositionAtDistance(start, end, shape.distance);
    const engine::Vec3 control = past + engine::Vec3{0, ARC_HEIGHT, 0};
    float t = 0;
    while (t < 1 && item.Get()) {
        // The drop speed is a duration, so it divides: at 0.5 a frame of 0.02 seconds adds 0.04,
        // and the phase takes 25 frames.
        t += Dt() / shape.dropSpeed;
        item.Get()->transform().SetPosition(Bezier(start, control, past, shape.x.Evaluate(t)));
        SetFlatScale(item.Get()->transform(), shape.scale.Evaluate(t));
        co_await engine::NextFrame{};
    }
    if (!item.Get()) co_return;
    // Starts the second phase from exactly this point, even if a tuned curve does not end at 1.
    item.Get()->transform().SetPosition(past);
    t = 0;
    while (t < 1 && item.Get()) {
        // Twice the rate of the first phase: 0.25 seconds at a drop speed of 0.5.
        t += Dt() * 2 / shape.dropSpeed;
        item.Get()->transform().SetPosition(engine::Vec3::Lerp(past, end, shape.y.Evaluate(t)));
        SetFlatScale(item.Get()->transform(), shape.scale2.Evaluate(t));
        co_await engine::NextFrame{};
    }
    if (BaseItem* landed = item.Get()) {
        if (auto* wobble = shape.wobble.Get()) wobble->PlayAfterMoveWobbleAnimation(landed->transform());
        BackToFactory(*landed);
    }
}

engine::Routine ServeItemMoveAnimation(Shape shape, engine::Ref<BaseItem> item, engine::Vec3 end) {
    const engine::Vec3 start = item.Get()->transform().position();
    float t = 0;
    while (t < 1 && item.Get()) {
        t += Dt() * SERVE_RATE;
        item.Get()->transform().SetPosition(engine::Vec3::Lerp(start, end, shape.x.Evaluate(t)));
        SetFlatScale(item.Get()->transform(), shape.serveScale.Evaluate(t));
        co_await engine::NextFrame{};
    }
    if (BaseItem* landed = item.Get()) {
        // Puts the item exactly on the target, whatever value the tuned curve ends with.
        landed->transform().SetPosition(end);
        if (auto* wobble = shape.wobble.Get()) wobble->PlayAfterMoveWobbleAnimation(landed->transform());
        BackToFactory(*landed);
    }
}

engine::Routine WrongDropAnimation(Shape shape, engine::Ref<BaseItem> item, engine::Vec3 end, std::function<void()> action) {
    const engine::Vec3 start = item.Get()->transform().position();
    float t = 0;
    while (t < 1 && item.Get()) {
        // Four times the rate of a spawn flight's first phase: 0.125 seconds at a drop speed of
        // 0.5.
        t += Dt() * 4 / shape.dropSpeed;
        item.Get()->transform().SetPosition(engine::Vec3::Lerp(start, end, shape.y.Evaluate(t)));
        SetFlatScale(item.Get()->transform(), shape.scale2.Evaluate(t));
        co_await engine::NextFrame{};
    }
    if (BaseItem* landed = item.Get()) {
        // Reparented before the action, so the action finds the item under the factory; nothing
        // touches the item afterwards, which leaves the action free to dispose of it.
        BackToFactory(*landed);
        if (action) action();
    }
}

// The wrapping routines run the caller's action after the inner flight, once.
engine::Routine ItemMoveWithFrameAnimation(Shape shape, engine::Ref<BaseItem> item, engine::Vec3 end, std::function<void()> action) {
    // An inner flight that ends early because its item reference went empty still leads to the
    // action, unlike in WrongDropAnimation, which needs a live item.
    co_await ItemMoveAnimation(std::move(shape), item, end);
    if (action) action();
}

engine::Routine ServeItemMoveWithFrameAnimation(Shape shape, engine::Ref<BaseItem> item, engine::Vec3 end, std::function<void()> action) {
    co_await ServeItemMoveAnimation(std::move(shape), item, end);
    if (action) action();
}

// An item without a cell gets its own position as the end, so it comes down where it started.
engine::Vec3 CellPosition(BaseItem& item) {
    Cell* cell = item.MyCell();
    return cell ? cell->transform().position() : item.transform().position();
}
}  // namespace

engine::Vec3 ItemInAnimation::CalculatePositionAtDistance(engine::Vec3 start, engine::Vec3 end, float d) {
    const engine::Vec3 way = end - start;
    const float length = std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z);
    if (length <= SHORTEST_OVERSHOOT) return end;
    // Scales the way to length d and adds it to the end: from (0,0,0) to (3,4,0) with d = 5 the
    // length is 5 and the result is (6,8,0).
    return end + way * (d / length);
}

ItemInAnimation::Shape ItemInAnimation::CurrentShape() const {
    // A zero drop speed would never advance; the shortest flight lasts a frame.
    const float dropSpeed = _itemDropspeed > 1e-4f ? _itemDropspeed : 1e-4f;
    // Filled by position: the order must match the fields of Shape. The five curves share one
    // type, so a swap would still compile.
    return Shape{dropSpeed, distance, _x_Curve, _y_Curve, _scaleCurve, _scaleCurve2, _foodServeScaleCurve, WobbleAnimation};
}

void ItemInAnimation::ToTravelLayer(BaseItem& item) const {
    if (auto* layer = _parentTransform.Get()) item.gameObject().SetParent(&layer->gameObject());
}

void ItemInAnimation::PlayItemAnimationWithAction(BaseItem& item, std::function<void()> action) {
    // Read once, so the goal stays fixed even if the cell moves during the flight.
    const engine::Vec3 end = CellPosition(item);
    ToTravelLayer(item);
    item.StartRoutine(ItemMoveWithFrameAnimation(CurrentShape(), &item, end, std::move(action)));
}

void ItemInAnimation::PlayItemAnimationWithAction(BaseItem& item, engine::Transform& target, std::function<void()> action) {
    const engine::Vec3 end = target.position();
    ToTravelLayer(item);
    item.StartRoutine(ItemMoveWithFrameAnimation(CurrentShape(), &item, end, std::move(action)));
}

void ItemInAnimation::PlayServeItemAnimationWithAction(BaseItem& item, engine::Transform& target, std::function<void()> action) {
    const engine::Vec3 end = target.position();
    ToTravelLayer(item);
    item.StartRoutine(ServeItemMoveWithFrameAnimation(CurrentShape(), &item, end, std::move(action)));
}

void ItemInAnimation::PlayWrongDropAnimation(BaseItem& item, std::function<void()> action) {
    const engine::Vec3 end = CellPosition(item);
    ToTravelLayer(item);
    item.StartRoutine(WrongDropAnimation(CurrentShape(), &item, end, std::move(action)));
}

void ItemInAnimation::PlayItemLerpAnimation(BaseItem& item, engine::Transform& target) {
    const engine::Vec3 end = target.position();
    ToTravelLayer(item);
    // Shares the wrong-drop motion, with the target in place of the cell and an empty action.
    item.StartRoutine(WrongDropAnimation(CurrentShape(), &item, end, {}));
}

}  // namespace dunmere::board::animation
