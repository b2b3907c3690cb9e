#include <gtest/gtest.h>

#include "town/TaskFraming.hpp"

namespace dunmere::town::testing {
namespace {

// A view 10 wide and 20 high; with no bands and no margin its clear part is the whole view.
TEST(TaskFraming, RestsNearestTheUsualFocusWithEveryIconInSightOrNowhere) {
    TaskFraming framing;
    framing.topBand = framing.bottomBand = framing.sideBand = 0;
    framing.iconMargin = 0;
    const engine::Vec2 half{5, 10};
    const struct {
        const char* name;
        std::vector<engine::Vec2> icons;
        std::optional<engine::Vec2> rest;
    } rows[] = {
        {"no icons keep the focus", {}, engine::Vec2{0, 0}},
        {"icons in sight keep the focus", {{-4, 9}, {4, -9}}, engine::Vec2{0, 0}},
        {"an icon past the right edge pulls the view just far enough", {{-2, 0}, {7, 0}}, engine::Vec2{2, 0}},
        {"an icon under the bottom edge pulls it down", {{0, -12}}, engine::Vec2{0, -2}},
        {"icons wider apart than the view fit nowhere", {{-6, 0}, {6, 0}}, std::nullopt},
    };
    for (const auto& row : rows) {
        const std::optional<engine::Vec2> rest = framing.Frame({0, 0}, half, row.icons);
        ASSERT_EQ(rest.has_value(), row.rest.has_value()) << row.name;
        if (rest) EXPECT_EQ(*rest, *row.rest) << row.name;
    }
    // The bands the interface covers and the icons' margins shrink the clear part.
    framing.topBand = 0.25f;  // 5 of the 20 at the top
    framing.iconMargin = 1;
    EXPECT_EQ(framing.Frame({0, 0}, half, {{0, 8}}), (engine::Vec2{0, 4}));
}

}  // namespace
}  // namespace dunmere::town::testing
