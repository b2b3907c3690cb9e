// ScrollRect lets the player drag a content rectangle inside a viewport: horizontally and/or vertically,
// with inertia after the finger lifts, and an elastic pull-back (or a hard clamp) at the ends. Taps on
// items inside still reach them; only a drag beyond the threshold scrolls.
//
// normalizedPosition is (0, 0) at the left/bottom end and (1, 1) at the right/top end of the content.
#pragma once

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace dunmere::engine::ui {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IPointerCancelHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds to pull back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed left after one second
    float scrollSensitivity = 60;   // canvas units per notch of the mouse wheel
    Vec2 velocity;                  // canvas units per second
    Event<Vec2> onValueChanged;     // the normalized position, when the content moved

    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 v);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, Axis::Horizontal); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, Axis::Vertical); }
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void OnPointerCancel(PointerEventData& e) override;

protected:
    void LateUpdate() override;
    bool WantsLateUpdate() const override { return true; }
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        Vec2 center() const { return (min + max) * 0.5f; }
    };
    RectTransform* View();
    bool UpdateBounds();  // false without content
    // How far the content must move to sit inside the view after moving by delta.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 p);
    void SetNormalizedPositionOnAxis(float v, Axis axis);
    bool LocalCursor(const PointerEventData& e, Vec2& local);

    Bounds viewBounds_, contentBounds_;
    Vec2 pointerStart_, contentStart_, prevPosition_;
    bool dragging_ = false;
};

}  // namespace dunmere::engine::ui
