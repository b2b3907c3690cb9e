// Toggle is an on/off switch (settings for sound and haptics): a tap flips it and tells onValueChanged.
// Toggles in one ToggleGroup are exclusive: turning one on turns the others off, and unless the group
// allows it, the one that is on cannot be turned off by tapping it.
#pragma once

#include <vector>

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Selectable.hpp"

namespace dunmere::engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // The mark shown while on (hidden while off, through its tint's alpha).
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void RefreshParts() override { ShowMark(); }

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowMark();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle& on, bool sendCallback = true);

protected:
    bool WantsUpdate() const override { return false; }

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace dunmere::engine::ui
