// Selectable is the base of the widgets the player presses (Button, Toggle, InputField, Dropdown): the
// interactable switch, and the visual feedback of being pressed or disabled on a target graphic.
#pragma once

#include "engine/Object.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace dunmere::engine::ui {

class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerCancelHandler {
public:
    enum class Transition { None, ColorTint, Scale };
    struct ColorBlock {
        Color normalColor = Color::White();
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    float pressedScale = 0.92f;  // Scale transition: the target's scale while pressed
    // The graphic that shows the state; by default the Graphic on the same object.
    Ref<Graphic> targetGraphic;

    // Interactable, and no CanvasGroup above forbids it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerCancel(PointerEventData& e) override;

    // Shows the current state on the target graphic; the canvas calls it before drawing, telling
    // whether the canvas groups above allow interaction.
    void UpdateVisualState(bool groupsAllow);

protected:
    Selectable() : UIBehaviour(kSelectable) {}
    // Brings the widget's own parts up to date (a toggle's mark, a field's text); runs with
    // UpdateVisualState, so parts assigned after the widget was made show right from the next draw.
    virtual void RefreshParts() {}
    void Awake() override;
    void OnDisable() override;

private:
    enum class State { Normal, Pressed, Disabled };
    void Apply(State s);
    bool pressed_ = false;
    State shown_ = State::Normal;
    Vec3 restScale_ = Vec3::One();
};

}  // namespace dunmere::engine::ui
