/*
 * Checks how the board camera is sized and placed for a given screen shape. Each case sets the
 * screen size, places a camera away from its scene values, gives the handler a required and a
 * maximum area, and runs InitializeSize once. The results are then read from the camera's
 * transform, its size, the world points under the screen corners and the captured log. The log
 * must carry a report exactly in the cases that expect one.
 */
#include <gtest/gtest.h>

#include "board/ui/CameraSizeHandler.hpp"
#include "economy/store/LogCapture.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using board::ui::CameraSizeHandler;

namespace {

// Centre and full size, not a corner and size: the edges lie half a size from x and y. For {0, 2,
// 24, 13} the bottom is 2 - 6.5 = -4.5 and the top 8.5.
struct Area {
    float x, y, width, height;
    float Left() const { return x - width / 2; }
    float Right() const { return x + width / 2; }
    float Bottom() const { return y - height / 2; }
    float Top() const { return y + height / 2; }
};

enum class Report { None, Height, Width };

struct FitCase {
    const char* name;
    int screenWidth, screenHeight;
    Area maximum;  // the required area is 5.4 x 10 around (0, 1), the camera's scene size 5
    Report report;
    float cameraX, cameraY, size;
};

const Area REQUIRED{0, 1, 5.4f, 10};
constexpr float EPS = 1e-3f;

class CameraFit : public ::testing::TestWithParam<FitCase> {
protected:
    // The screen size is static and outlives the test, so it is put back for whatever runs next in
    // the process.
    void TearDown() override { engine::Screen::SetSize(540, 960); }
    support::GameHarness game{support::GameHarness::Options{{}, false}};
};

// Stores an area in a transform the way the handler reads it: centre in the position, full size in
// the scale.
engine::Transform& Marker(engine::GameObject& parent, const char* name, const Area& area) {
    engine::GameObject* g = parent.CreateChild(name);
    g->transform().localPosition = {area.x, area.y, 0};
    g->transform().localScale = {area.width, area.height, 1};
    return g->transform();
}

TEST_P(CameraFit, ShowsTheRequiredWidthInsideTheMaximum) {
    const FitCase& c = GetParam();
    engine::Screen::SetSize(c.screenWidth, c.screenHeight);
    auto* g = game.world().PersistentScene().CreateGameObject("BoardCamera");
    auto& camera = g->AddComponent<engine::Camera>();
    // Where an earlier board left it: every fit starts again from the scene's camera.
    camera.orthographicSize = 9;
    g->transform().localPosition = {3, -2, -10};
    auto& handler = g->AddComponent<CameraSizeHandler>();
    handler.myCamera = &camera;
    handler.orthographicSize = 5;
    handler.requiredGameplayBounds = &Marker(*g->scene()->CreateGameObject("Areas"), "Required", REQUIRED);
    handler.maximumGameplayBounds = &Marker(*g->scene()->CreateGameObject("Areas"), "Maximum", c.maximum);

    // Must exist before InitializeSize runs, or the reports would go by uncaught.
    support::LogCapture log;
    handler.InitializeSize();

    // Pixel (0, 0) and the pixel at the full screen size give the view's lower left and upper
    // right corners in the world.
    const engine::Vec3 low = camera.ScreenToWorldPoint({0, 0, 0});
    const engine::Vec3 high = camera.ScreenToWorldPoint({float(c.screenWidth), float(c.screenHeight), 0});
    EXPECT_NEAR(g->transform().position().x, c.cameraX, EPS);
    EXPECT_NEAR(g->transform().position().y, c.cameraY, EPS);
    EXPECT_FLOAT_EQ(g->transform().position().z, -10);
    EXPECT_NEAR(camera.orthographicSize, c.size, EPS);
    // Only the required width is checked here, not the height.
    EXPECT_LE(low.x, REQUIRED.Left() + EPS);
    EXPECT_GE(high.x, REQUIRED.Right() - EPS);
    // Equality tests both directions: a report in the wrong case fails as surely as a missing one.
    EXPECT_EQ(log.Has(CameraSizeHandler::MAX_HEIGHT_ERROR), c.report == Report::Height);
    EXPECT_EQ(log.Has(CameraSizeHandler::MAX_WIDTH_ERROR), c.report == Report::Width);
    if (c.report == Report::Height) return;  // a maximum area lower than the view cannot hold it
    // The view must lie inside the maximum. At 400 x 900 with {0, 2, 24, 13} a view centred on 1
    // would start at 1 - 6.075 = -5.075, below -4.5, so the camera rises 0.575 to 1.575.
    EXPECT_GE(low.x, c.maximum.Left() - EPS);
    EXPECT_LE(high.x, c.maximum.Right() + EPS);
    EXPECT_GE(low.y, c.maximum.Bottom() - EPS);
    EXPECT_LE(high.y, c.maximum.Top() + EPS);
}

// 400 x 900 zooms to 5.4 / (4/9) / 2 = 6.075 (a view 12.15 high); 1280 x 720 shows 17.78 x 10.
INSTANTIATE_TEST_SUITE_P(
    Board, CameraFit,
    ::testing::Values(
        FitCase{"PhoneKeepsTheSceneSize", 540, 960, {0, 1, 24, 14}, Report::None, 0, 1, 5},
        FitCase{"NarrowPhoneZoomsOutToTheRequiredWidth", 400, 900, {0, 1, 24, 14}, Report::None, 0, 1, 6.075f},
        FitCase{"TallPhoneZoomsOut", 1080, 2400, {0, 1, 24, 14}, Report::None, 0, 1, 6},
        FitCase{"ZoomedViewSlidesUpIntoTheMaximumArea", 400, 900, {0, 2, 24, 13}, Report::None, 0, 1.575f, 6.075f},
        FitCase{"ZoomedViewSlidesDownIntoTheMaximumArea", 400, 900, {0, 0, 24, 13}, Report::None, 0, 0.425f, 6.075f},
        // Taller than the scene view (10) but lower than the zoomed one: the zoomed height is what counts.
        FitCase{"MaximumLowerThanTheZoomedViewIsReported", 400, 900, {0, 1, 24, 11}, Report::Height, 0, 1, 6.075f},
        FitCase{"LandscapeKeepsTheSceneSize", 1280, 720, {0, 1, 24, 14}, Report::None, 0, 1, 5},
        FitCase{"LandscapeSlidesRightIntoTheMaximumArea", 1280, 720, {4, 1, 20, 14}, Report::None, 2.8889f, 1, 5},
        FitCase{"LandscapeSlidesLeftIntoTheMaximumArea", 1280, 720, {-4, 1, 20, 14}, Report::None, -2.8889f, 1, 5},
        FitCase{"MaximumNarrowerThanTheViewIsReportedAndZoomsIn", 1280, 720, {0, 1, 8, 14}, Report::Width, 0, 1, 2.25f}),
    support::CaseName{});

}  // namespace
