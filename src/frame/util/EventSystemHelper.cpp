/*
 * Stores each request and passes it to the current event system, whose own state is the answer
 * while there is one.
 */
#include "frame/util/EventSystemHelper.hpp"

#include "engine/ui/EventSystem.hpp"

namespace dunmere::frame {

void EventSystemHelper::SetInput(bool on) {
    touchEnabled = on;
    if (auto* events = engine::ui::EventSystem::current()) events->SetEnabled(on);
}

bool EventSystemHelper::IsTouchEnabled() {
    if (auto* events = engine::ui::EventSystem::current()) return events->enabled();
    return touchEnabled;
}

}  // namespace dunmere::frame
