/*
 * A clock counts as active while its object is active in the hierarchy.
 */
#include "board/clock/BaseTimerClock.hpp"

#include "engine/GameObject.hpp"

namespace dunmere::board::clock {

bool BaseTimerClock::IsTimerActive() const { return gameObject().activeInHierarchy(); }

}  // namespace dunmere::board::clock
