// Ease names the shapes of motion over a tween's progress, and Evaluate maps a progress 0..1 through one.
//
// The numbers are fixed because designers' data stores eases by number (OutBack is 27).
#pragma once

namespace dunmere::engine::motion {

enum class Ease {
    Unset = 0,  // the tween's default (OutQuad)
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Custom,  // an AnimationCurve set with Tween::SetEase(curve)
};

// The standard overshoot of the Back eases (about 10% past the end).
inline constexpr float BackOvershoot = 1.70158f;

// Eased value of progress t (0..1). Every ease maps 0 to 0 and 1 to 1; Back and Elastic leave 0..1 in
// between. Unset and Custom evaluate as OutQuad (a curve is evaluated by the tween itself).
float Evaluate(Ease ease, float t);

}  // namespace dunmere::engine::motion
