// HiddenActivatorUtility is the invisible control that opens the developer panel: on a developer device,
// the 15th tap within 15 seconds of the first shows the panel. The window starts at a window's first tap
// and ends 15 s later, opened or not; taps past the 15th in it do nothing. On other devices taps are not
// even counted.
#pragma once

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::devtools {

class HiddenActivatorUtility : public engine::Component {
public:
    static constexpr int TAPS_TO_OPEN = 15;
    // Unscaled: a developer who slowed the game down must not get a longer window.
    static constexpr double WINDOW_SECONDS = 15;

    int clickCount = 0;
    engine::Ref<engine::GameObject> utilityObject;

    // The hidden button's tap.
    void OnButtonClick();

protected:
    void OnDisable() override { clickCount = 0; }
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine ResetAfterWindow();
};

}  // namespace dunmere::devtools
