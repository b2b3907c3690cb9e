/*
 * Reduces pointer events, the interactable switch and the canvas groups to one state, and shows it
 * as a tint or a scale. The handlers keep pressed_, UpdateVisualState picks the state, and Apply
 * runs from there only when it differs from shown_.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace dunmere::engine::ui {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject()); }

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    // IsInteractable has just checked the groups, so true can be passed on.
    UpdateVisualState(true);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    UpdateVisualState(IsInteractable());
}

void Selectable::OnPointerCancel(PointerEventData&) {
    pressed_ = false;
    UpdateVisualState(IsInteractable());
}

void Selectable::OnDisable() {
    pressed_ = false;
    // Calls Apply directly, so a widget disabled in mid-press gets its resting scale back.
    Apply(State::Normal);
}

void Selectable::UpdateVisualState(bool groupsAllow) {
    RefreshParts();
    // Disabled wins over Pressed, even while the pointer is still down.
    const State s = !(interactable && groupsAllow) ? State::Disabled : pressed_ ? State::Pressed : State::Normal;
    if (s != shown_) Apply(s);
}

void Selectable::Apply(State s) {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();  // added after the widget
    Graphic* g = targetGraphic.Get();
    const State was = shown_;
    shown_ = s;
    if (!g) return;
    if (transition == Transition::ColorTint) {
        g->SetTint(s == State::Pressed ? colors.pressedColor : s == State::Disabled ? colors.disabledColor : colors.normalColor);
    } else if (transition == Transition::Scale) {
        // Comparing with the previous state saves restScale_ only on entering Pressed; saving it
        // again would store the shrunken scale as the resting one.
        Transform& t = g->transform();
        // The scale is restored exactly, so tweens that ran before the press are not disturbed.
        if (s == State::Pressed && was != State::Pressed) {
            restScale_ = t.localScale;
            t.localScale = restScale_ * pressedScale;
        } else if (s != State::Pressed && was == State::Pressed) {
            t.localScale = restScale_;
        }
    }
}

}  // namespace dunmere::engine::ui
