// GlobalUIManager is the registry of the views that outlive scene changes (loading, transition,
// no-internet, terms, update, quit) and the owner of the back key. It lives in the boot scene.
#pragma once

#include "frame/ui/UIManager.hpp"

namespace dunmere::frame::ui {

class GlobalUIManager : public UIManager<GlobalUIManager> {
public:
    // Seconds between the back key going down and its action, as the phone's back gesture needs.
    static constexpr double BackKeyDelay = 0.1;

    // The back key's action: closes the top open view when it allows it; with none open, leaves the
    // board or offers to quit in the town, once the first task tutorial is complete.
    void HideLastOpenView();

protected:
    // Life cycle: Update every frame watches the back key (never while a tutorial runs).
    void Update() override;
    bool WantsUpdate() const override { return true; }
};

}  // namespace dunmere::frame::ui
