/*
 * Turns drags, wheel notches and normalized positions into changes of the content's anchored
 * position. View and content are both measured in the view's local space, and CalculateOffset
 * tells how far the content must move to close a gap at an end. Drag events only place the
 * content; LateUpdate derives the velocity from that motion, runs the glide or pull-back once the
 * drag is over, and reports changes. The bounds are a cache, so UpdateBounds has to run before
 * CalculateOffset and again after the content moves.
 */
#include "engine/ui/ScrollRect.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace dunmere::engine::ui {
namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content follows the finger past an end: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    // A view without size cannot scale the resistance, so the pull passes through whole and the
    // division by zero is avoided.
    if (viewSize <= 0) return overStretching;
    const float sign = overStretching < 0 ? -1.f : 1.f;
    // Small pulls move the content 0.55 times as far; long ones approach viewSize but never reach
    // it.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards target (the pull-back after an elastic overshoot).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any positive step, so a long frame cannot
    // blow the spring up. With smoothTime 0.1 and dt 0.016, x is 0.32 and the decay about 0.726.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step reached or crossed the target from either side; the value then lands on
    // the target and the velocity becomes 0, so the spring does not swing back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.Get()) return v;
    return rectTransform();
}

bool ScrollRect::UpdateBounds() {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (!view || !c) return false;
    const Rect vr = view->rect();
    viewBounds_ = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
    // Going through world space counts the content's scale and rotation, and puts both bounds in
    // the same coordinates.
    const auto corners = c->GetWorldCorners();
    Vec2 lo = view->InverseTransformPoint(corners[0]).XY(), hi = lo;
    for (const Vec3& w : corners) {
        const Vec2 p = view->InverseTransformPoint(w).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot: a short list stays
    // at its top (pivot y 1) rather than floating between the ends.
    Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
    const Vec2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        const float excess = At(viewBounds_.size(), a) - At(size, a);
        if (excess > 0) {
            // Example: view -500..500, content 100..500 with pivot y 1. The excess is 600, the
            // centre moves from 300 to 0 and the bounds become -500..500, so no offset is reported
            // and the list rests at the top.
            At(centre, a) -= excess * (At(pivot, a) - 0.5f);
            At(size, a) = At(viewBounds_.size(), a);
        }
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
    return true;
}

// Works on the cached bounds shifted by delta, without moving anything. A negative minOffset is a
// gap at the left or bottom, a positive maxOffset one at the right or top: with the view at
// 0..1000 and content at 50..2050, x becomes -50. The 0.001 tolerance keeps rounding noise from
// counting as a gap.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Vec2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
    if (horizontal) {
        const float minOffset = viewBounds_.min.x - min.x, maxOffset = viewBounds_.max.x - max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = viewBounds_.min.y - min.y, maxOffset = viewBounds_.max.y - max.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vec2 now = c->anchoredPosition();
    // An axis that is switched off keeps its present coordinate, whatever the caller computed for
    // it.
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p == now) return;
    c->SetAnchoredPosition(p);
    UpdateBounds();
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vec2& local) {
    // The pointer is read in the view's space, not the content's, because the content's own motion
    // would feed back into the reading.
    RectTransform* view = View();
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position,
                                                                            canvas ? canvas->eventCamera() : nullptr, local);
}

// Ends a glide before the drag begins, so old speed does not blend into the new drag's velocity.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // If this fails dragging_ stays false, and OnDrag ignores the moves that follow.
    if (!content || !LocalCursor(e, pointerStart_)) return;
    UpdateBounds();
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Vec2 local;
    if (!dragging_ || !content || !LocalCursor(e, local)) return;
    UpdateBounds();
    // Always computed from the start of the drag, not from the last event, so resistance does not
    // accumulate and moving the finger back retraces the same path.
    Vec2 position = contentStart_ + (local - pointerStart_);
    const Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    // This puts the content exactly at the end; Elastic then gives part of the overshoot back.
    // With a view 1000 high and the finger 500 too far, offset is -500, RubberDelta returns about
    // -216, and the content rests 216 past the end.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, so LateUpdate can continue the motion as a glide.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }
void ScrollRect::OnPointerCancel(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!UpdateBounds()) return;
    Vec2 delta = e.scrollDelta;
    delta.y = -delta.y;  // the wheel turned up shows what is above
    // With one axis open, the larger wheel component drives it, so a sideways wheel also scrolls a
    // vertical list: (3, -1) becomes (0, 3).
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped stops at the end here; an Elastic overshoot is pulled back by LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!UpdateBounds()) return;
    const float dt = float(Time::unscaledDeltaTime);
    const Vec2 offset = CalculateOffset({});
    if (dt > 0 && !dragging_ && (!(offset == Vec2{}) || !(velocity == Vec2{}))) {
        Vec2 position = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && At(offset, a) != 0) {
                float speed = At(velocity, a);
                At(position, a) = SmoothDamp(At(position, a), At(position, a) + At(offset, a), speed, elasticity, dt);
                // Speeds below one unit per second are cut to 0, otherwise the decay would go on
                // in ever smaller steps.
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity, a) = speed;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of the frame rate: at 0.135, a
                // speed of 1000 is about 367 after half a second and 135 after a full one.
                At(velocity, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity, a)) < 1) At(velocity, a) = 0;
                At(position, a) += At(velocity, a) * dt;
            } else {
                At(velocity, a) = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    const Vec2 now = content->anchoredPosition();
    // Blends towards the speed since the last LateUpdate, by a sixth at 60 frames per second. This
    // smooths jitter, and a finger held still before lifting lets the speed fade. It must run
    // before prevPosition_ is overwritten.
    if (dragging_ && inertia && dt > 0) velocity = Vec2::Lerp(velocity, (now - prevPosition_) / dt, std::min(1.f, dt * 10));
    if (!(now == prevPosition_)) {
        prevPosition_ = now;
        onValueChanged.Invoke(normalizedPosition());
    }
}

Vec2 ScrollRect::normalizedPosition() {
    if (!UpdateBounds()) return {};
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        const float hidden = At(contentBounds_.size(), a) - At(viewBounds_.size(), a);
        // With nothing hidden there is no range to divide by, so the answer is 1 if the content
        // reaches below or left of the view, else 0.
        if (hidden <= 0.001f)
            At(out, a) = At(viewBounds_.min, a) > At(contentBounds_.min, a) + 0.001f ? 1.f : 0.f;
        else
            At(out, a) = (At(viewBounds_.min, a) - At(contentBounds_.min, a)) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
    SetNormalizedPositionOnAxis(v.x, Axis::Horizontal);
    SetNormalizedPositionOnAxis(v.y, Axis::Vertical);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, Axis axis) {
    if (!UpdateBounds()) return;
    const int a = int(axis);
    const float hidden = At(contentBounds_.size(), a) - At(viewBounds_.size(), a);
    // Inverts normalizedPosition. With the view at -500..500 and content at -1500..500, 1000 is
    // hidden and the value is 1; asking for 0 wants the minimum at -500, so the content moves up
    // by 1000. Values outside 0..1 are not clamped.
    const float wantMin = At(viewBounds_.min, a) - value * hidden;
    Vec2 anchored = content->anchoredPosition();
    const float target = At(anchored, a) + wantMin - At(contentBounds_.min, a);
    if (std::fabs(At(anchored, a) - target) <= 0.01f) return;
    At(anchored, a) = target;
    // Written directly, not through SetContentAnchoredPosition, so code can also place an axis
    // that is closed to dragging.
    content->SetAnchoredPosition(anchored);
    At(velocity, a) = 0;
    UpdateBounds();
}

}  // namespace dunmere::engine::ui
