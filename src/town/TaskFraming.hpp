// TaskFraming finds where the town camera comes to rest after a flow: as near its usual place over the
// focused building as it can be while every running task's icon is in sight, clear of the bars the
// interface lays over the top and the bottom of the view.
#pragma once

#include <optional>
#include <vector>

#include "engine/Math.hpp"

namespace dunmere::town {

struct TaskFraming {
    // Shares of the view's height the interface covers at the top (counters, settings) and at the
    // bottom (the home buttons), and of its width kept free at each side.
    float topBand = 0.2f, bottomBand = 0.22f, sideBand = 0.06f;
    // World units kept around an icon's centre: the icon and its progress bar.
    float iconMargin = 0.9f;

    // The rig position nearest `start` (the usual focus) whose clear part of a view of `halfView`
    // (half width, half height in world units) holds every icon with its margin; none when the icons
    // do not fit in it together.
    std::optional<engine::Vec2> Frame(engine::Vec2 start, engine::Vec2 halfView,
                                      const std::vector<engine::Vec2>& icons) const;
};

}  // namespace dunmere::town
