// DelayedCall runs a function once after a number of seconds, as a tween with nothing to move, so it
// can be killed, paused, awaited and completed early like one.
//
//   DelayedCall(0.5f, [] { ShowRateUs(); });                  // scaled game time
//   DelayedCall(*this, 1.5f, [this] { Close(); }, true);      // unscaled; cancelled when *this dies
//
// The owner-bound form is also found by Tween::Kill(&owner), so a pooled object that kills its tweens
// on its way back to the pool drops its pending calls too.
#pragma once

#include <functional>

#include "engine/motion/Tween.hpp"

namespace dunmere::engine::motion {

Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);
Tween DelayedCall(Object& owner, float seconds, std::function<void()> fn, bool unscaled = false);

}  // namespace dunmere::engine::motion
