// The pointer events of the UI event system: the per-pointer data handed to handlers and the handler
// interfaces a component implements to receive them.
//
// A press goes to the nearest object, from the one under the pointer up through its parents, that has
// an enabled component with a down handler (or, if none, a click handler); a drag goes to the nearest
// with a drag handler. Every enabled component of that object implementing the interface is called.
//
//   press            OnInitializePotentialDrag (drag target), then OnPointerDown
//   moved beyond the drag threshold (pixels) with a drag target:  OnBeginDrag, then OnDrag as it moves
//   release          OnPointerUp, OnPointerClick (released over the pressed object, no drag), OnEndDrag
//   mouse wheel      OnScroll to the handler under the mouse
//   UI input switched off mid-gesture:  OnPointerCancel to the press and drag targets, nothing more
// An object destroyed or deactivated mid-gesture gets no further events.
#pragma once

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Raycaster.hpp"

namespace dunmere::engine::ui {

struct PointerEventData {
    int pointerId = 0;            // finger id; 0 is the mouse
    Vec2 position;                // pixels, origin bottom-left
    Vec2 delta;                   // movement since the last frame
    Vec2 pressPosition;
    Vec2 scrollDelta;             // mouse wheel (y)
    Ref<GameObject> pointerPress;     // the object that took the press (null once a drag begins elsewhere)
    Ref<GameObject> rawPointerPress;  // the object hit by the press
    Ref<GameObject> pointerDrag;      // the object that takes the drag
    Ref<GameObject> lastPress;
    RaycastResult pointerCurrentRaycast;  // the top-most hit under the pointer this frame
    RaycastResult pointerPressRaycast;    // the top-most hit at the press
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;  // unscaled time of the last press
    bool used = false;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
class IPointerCancelHandler {
public:
    virtual ~IPointerCancelHandler() = default;
    virtual void OnPointerCancel(PointerEventData& e) = 0;
};
// Selection follows presses: pressing an object with a select handler selects it, pressing anything
// else deselects it (input fields end editing then).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(PointerEventData& e) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(PointerEventData& e) = 0;
};

}  // namespace dunmere::engine::ui
