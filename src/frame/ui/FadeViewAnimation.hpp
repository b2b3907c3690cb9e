// FadeViewAnimation fades a view's canvas group in when it shows and out when it hides, on unscaled
// time, so a paused game still shows and hides its covers. It plays no sound of its own.
#pragma once

#include "engine/motion/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "frame/ui/BaseUiAnimation.hpp"

namespace dunmere::frame::ui {

class FadeViewAnimation : public BaseUiAnimation {
public:
    float duration = 0.25f;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    FadeViewAnimation() { sfxOpen = sfxClose = SFXType::None; }

protected:
    void PlayShow() override { Fade(0, 1, true); }
    // The view deactivates itself when the hide completes.
    void PlayHide() override { Fade(1, 0, false); }

private:
    void Fade(float from, float to, bool showing);
    engine::motion::Tween tween_;
};

}  // namespace dunmere::frame::ui
