/*
 * Toggle keeps no state of its own: IsDrawnOn reads the on object back, and gives false without
 * one.
 */
#include "frame/ui/SettingToggleView.hpp"

#include "engine/GameObject.hpp"

namespace dunmere::frame::ui {

void SettingToggleView::Toggle(bool isToggleOn) {
    if (auto* on = onButton.Get()) on->SetActive(isToggleOn);
    if (auto* off = offButton.Get()) off->SetActive(!isToggleOn);
}

bool SettingToggleView::IsDrawnOn() const { return onButton && onButton->activeSelf(); }

}  // namespace dunmere::frame::ui
