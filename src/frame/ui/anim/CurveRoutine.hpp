// CurveRoutine is the timed loop every curve-driven effect shares: progress t grows from 0 by the frame
// time over a duration, the pose for each new t is applied, and the routine waits one frame; it ends at
// the first check that finds t at 1 or more, so the last pose applied is for a t at or just past 1.
#pragma once

#include <functional>

#include "engine/Routine.hpp"

namespace dunmere::frame::ui::anim {

enum class Clock { Scaled, Unscaled };

// A duration of 0 or below applies the pose for t = 1 at once and ends without waiting a frame.
engine::Routine CurveRoutine(float duration, Clock clock, std::function<void(float t)> pose);

// Whether a cycle of that duration may start again: one of 0 or below ends at once, so it runs once,
// instead of spinning without ever yielding the frame.
inline bool Repeats(bool isLooping, float duration) { return isLooping && duration > 0; }

// Waits `seconds` of the clock; nothing when it is 0 or below.
engine::Routine WaitFor(double seconds, Clock clock);

}  // namespace dunmere::frame::ui::anim
