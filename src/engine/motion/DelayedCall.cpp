/*
 * Builds a tween with no shape whose work is its onComplete, and hands it to the current
 * TweenSystem to be timed. The owner form adds target and link to that same tween; negative delays
 * count as 0.
 */
#include "engine/motion/DelayedCall.hpp"

#include <algorithm>

#include "engine/motion/TweenSystem.hpp"

namespace dunmere::engine::motion {

Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
    auto core = std::make_shared<TweenCore>();
    core->duration = std::max(0.f, seconds);
    core->ease = Ease::Linear;
    core->unscaled = unscaled;
    core->onComplete = std::move(fn);
    TweenSystem::Current().Add(core);
    return Tween(core);
}

Tween DelayedCall(Object& owner, float seconds, std::function<void()> fn, bool unscaled) {
    Tween t = DelayedCall(seconds, std::move(fn), unscaled);
    t.SetTarget(owner).SetLink(owner);
    return t;
}

}  // namespace dunmere::engine::motion
