/*
 * Counts taps on a hidden control and shows the panel at the set count.
 */
#include "devtools/HiddenActivatorUtility.hpp"

#include "engine/GameObject.hpp"
#include "frame/util/DeviceManager.hpp"

namespace dunmere::devtools {

void HiddenActivatorUtility::OnButtonClick() {
    auto* device = frame::DeviceManager::Instance();
    if (!device || !device->IsDeveloper()) return;
    ++clickCount;
    if (clickCount == TAPS_TO_OPEN)
        if (auto* panel = utilityObject.Get()) panel->SetActive(true);
    // One timer per window: if later taps started timers too, an old one could clear the next
    // window's count.
    if (clickCount == 1) StartRoutine(ResetAfterWindow());
}

engine::Routine HiddenActivatorUtility::ResetAfterWindow() {
    co_await engine::WaitRealtime{WINDOW_SECONDS};
    clickCount = 0;
}

}  // namespace dunmere::devtools
