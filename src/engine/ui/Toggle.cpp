/*
 * Keeps a toggle's state, its mark and its group in step. Taps and the public setters end in Set,
 * which stores the value, has the group switch the others off, updates the mark and then sends the
 * event. Groups hold references that toggles add and remove themselves through SetGroup and
 * OnDestroy.
 */
#include "engine/ui/Toggle.hpp"

#include <algorithm>

namespace dunmere::engine::ui {

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) std::erase_if(old->toggles_, [this](const Ref<Toggle>& t) { return t.IsSame(this); });
    group_ = g;
    if (!g) return;
    g->toggles_.emplace_back(this);
    if (isOn_) g->NotifyToggleOn(*this);
}

void Toggle::OnEnable() { ShowMark(); }

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) std::erase_if(g->toggles_, [this](const Ref<Toggle>& t) { return t.IsSame(this); });
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    ToggleGroup* g = group_.Get();
    if (isOn_ && g && !g->allowSwitchOff) return;  // the last one on stays on
    SetIsOn(!isOn_);
}

// An unchanged value returns early, so it sends no event. With notify, the toggles switched off
// send their events before this one does.
void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    isOn_ = value;
    if (ToggleGroup* g = group_.Get(); g && value) g->NotifyToggleOn(*this, notify);
    ShowMark();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowMark() {
    if (Graphic* mark = graphic.Get()) {
        Color c = mark->tint();
        c.a = isOn_ ? 1.f : 0.f;
        mark->SetTint(c);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // ActiveToggles returns a separate list, so a callback that changes the group's membership
    // does not disturb this loop.
    for (Toggle* t : ActiveToggles()) t->Set(false, sendCallback);
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
    for (Toggle* t : ActiveToggles())
        if (t != &on) t->Set(false, sendCallback);
}

}  // namespace dunmere::engine::ui
