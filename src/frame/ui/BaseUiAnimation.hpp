// BaseUiAnimation is the show and hide animation a view may carry; without one a view opens and closes
// at once. A call plays its sound once, stores its completion and starts the kind's own motion; each
// completion is called at most once, and never for a run that a newer run replaced.
#pragma once

#include <functional>

#include "engine/Component.hpp"
#include "frame/SFXType.hpp"

namespace dunmere::frame::ui {

class BaseUiAnimation : public engine::Component {
public:
    // --- Scene data ---
    SFXType sfxOpen = SFXType::PopupInOut;
    SFXType sfxClose = SFXType::PopupInOut;

    std::function<void()> onHideComplete;
    std::function<void()> onShowComplete;

    void ShowAnimation(std::function<void()> onComplete);
    void HideAnimation(std::function<void()> onComplete);

protected:
    // The kind's motion, after the completion is stored and the sound played. A kind whose target or data
    // is missing calls the completion at once, so a view can never be left half open with input off.
    virtual void PlayShow() = 0;
    virtual void PlayHide() = 0;
    // Takes the stored completion and calls it (nothing when it was already taken).
    void CompleteShow();
    void CompleteHide();
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::frame::ui
