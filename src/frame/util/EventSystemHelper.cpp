#include "frame/util/EventSystemHelper.hpp"

namespace dunmere::frame {

void EventSystemHelper::SetInput(bool on) {
    // The UI event system reads this switch when it routes pointer events.
    touchEnabled = on;
}

}  // namespace dunmere::frame
