#include "frame/ui/anim/ImageFadeAnimation.hpp"

#include "engine/ui/Image.hpp"
#include "frame/ui/anim/CurveRoutine.hpp"

namespace dunmere::frame::ui::anim {

void ImageFadeAnimation::OnEnable() {
    if (isOnEnable) AnimateIn();
}

void ImageFadeAnimation::Animate(float start, float end) {
    StopRoutine(alphaAnimation_);
    if (!image) return;
    alphaAnimation_ = StartRoutine(Fade(start, end));
}

engine::Routine ImageFadeAnimation::Fade(float start, float end) {
    auto setAlpha = [this, start, end](float t) {
        // The curve's value is held to 0..1, so an overshooting curve keeps the alpha between start and end.
        if (auto* i = image.Get()) i->color.a = engine::Lerp(start, end, engine::Clamp01(curve.Evaluate(t)));
    };
    std::function<void(float)> pose = setAlpha;
    co_await CurveRoutine(fadeSpeed, Clock::Scaled, std::move(pose));
    setAlpha(1);
    if (!Repeats(isLooping, fadeSpeed)) co_return;
    co_await WaitFor(interval, Clock::Scaled);
    AnimateIn();
}

}  // namespace dunmere::frame::ui::anim
