// PopUpAnimationDataSO tunes the staggered popup animation: how fast and how far apart the popup's parts
// scale in and out, and how the backdrop and the popup's alpha follow.
#pragma once

#include "engine/Math.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "engine/motion/Gradient.hpp"

namespace dunmere::frame::data {

struct PopUpAnimationDataSO {
    engine::Vec2 interval{0.06f, 0.04f};  // x: delay between parts on show, y: on hide (real seconds)
    engine::Vec2 speed{0.25f, 0.15f};     // x: one part's scale-in seconds, y: its scale-out
    engine::Vec3 startScale{0, 0, 1};
    engine::Vec3 endScale{1, 1, 1};
    engine::motion::AnimationCurve xInCurve = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
    engine::motion::AnimationCurve yInCurve = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
    engine::motion::AnimationCurve xOutCurve = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
    engine::motion::AnimationCurve yOutCurve = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
    engine::motion::Gradient bgColor;     // backdrop: 0 hidden, 1 shown
    engine::Vec2 bgSpeed{0.2f, 0.15f};    // x: backdrop fade-in seconds, y: fade-out
    engine::Vec2 canvasAlpha{0, 1};       // popup alpha: x hidden, y shown
    float canvasAlphaFadeSpeed = 2;       // how many times faster the popup alpha moves than the backdrop
};

}  // namespace dunmere::frame::data
