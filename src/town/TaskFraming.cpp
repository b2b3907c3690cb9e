#include "town/TaskFraming.hpp"

#include <algorithm>

namespace dunmere::town {

namespace {

// The centre on one axis nearest `start` that puts [low, high] inside [centre + below, centre + above];
// none when the span is wider than the window.
std::optional<float> Fit(float start, float low, float high, float below, float above) {
    if (high - low > above - below) return std::nullopt;
    return std::clamp(start, high - above, low - below);
}

}  // namespace

std::optional<engine::Vec2> TaskFraming::Frame(engine::Vec2 start, engine::Vec2 halfView,
                                               const std::vector<engine::Vec2>& icons) const {
    if (icons.empty()) return start;
    engine::Vec2 low = icons.front(), high = icons.front();
    for (const engine::Vec2& p : icons) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const float sides = halfView.x * (1 - 2 * sideBand);
    const auto x = Fit(start.x, low.x - iconMargin, high.x + iconMargin, -sides, sides);
    const auto y = Fit(start.y, low.y - iconMargin, high.y + iconMargin, -halfView.y + 2 * halfView.y * bottomBand,
                       halfView.y - 2 * halfView.y * topBand);
    if (!x || !y) return std::nullopt;
    return engine::Vec2{*x, *y};
}

}  // namespace dunmere::town
