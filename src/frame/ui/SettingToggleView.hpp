// SettingToggleView draws one on/off switch of the settings popup: its "on" object or its "off" object.
#pragma once

#include "engine/Component.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::frame::ui {

class SettingToggleView : public engine::Component {
public:
    engine::Ref<engine::GameObject> onButton;
    engine::Ref<engine::GameObject> offButton;

    void Toggle(bool isToggleOn);
    bool IsDrawnOn() const;

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::frame::ui
