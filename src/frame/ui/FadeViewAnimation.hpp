// FadeViewAnimation fades a view's canvas group in when it shows and out when it hides, on unscaled
// time, so a paused game still shows and hides its covers.
#pragma once

#include "engine/motion/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "frame/ui/BaseUiAnimation.hpp"

namespace dunmere::frame::ui {

class FadeViewAnimation : public BaseUiAnimation {
public:
    float duration = 0.25f;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    void ShowAnimation(std::function<void()> onComplete) override { Fade(0, 1, std::move(onComplete)); }
    // The view deactivates itself when the hide completes.
    void HideAnimation(std::function<void()> onComplete) override { Fade(1, 0, std::move(onComplete)); }

private:
    void Fade(float from, float to, std::function<void()> onComplete);
    engine::motion::Tween tween_;
};

}  // namespace dunmere::frame::ui
