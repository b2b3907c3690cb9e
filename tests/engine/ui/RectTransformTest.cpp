/*
 * Checks how anchors, pivot, size delta and offsets turn into world rectangles, how a canvas
 * follows the screen size and its scaler, and how points convert between world, screen and canvas.
 * The tests share the fixture's overlay canvas of 1000 x 2000 at scale 1, so most expected
 * rectangles are plain screen pixels with y pointing up. Setters are followed by immediate reads,
 * while changes to the screen or canvas setup get one frame before their results are checked.
 */
#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace dunmere::engine::ui::testing {
namespace {

// Compares within a hundredth of a unit, since the rectangles come from float arithmetic. The
// label tells table rows apart when a check fails.
void ExpectRect(Rect actual, Rect expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

TEST_F(UiTest, AnchorsAndPivotsPlaceRectanglesInTheParent) {
    struct Row {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect world;  // in a 1000 x 2000 canvas
    };
    // The size is the anchor span plus sizeDelta, and the pivot point lies at anchored from the
    // anchors. In the upper-right row the pivot is at (990, 1980), so the corner is at (890,
    // 1930). In the stretched row 1000 - 20 and 2000 - 40 give 980 x 1960, centred. The top strip
    // has no vertical span, so its height is the 200 of sizeDelta and its top is at 1900.
    const Row rows[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 975, 100, 50}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"upper-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {890, 1930, 100, 50}},
        {"pivot moves the rectangle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {500, 950, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 980, 1960}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 200}, {0, 1700, 1000, 200}},
    };
    for (const Row& r : rows) {
        GameObject* go = CreateUIObject(canvasObject, r.what);
        RectTransform& rt = RT(go);
        rt.SetAnchors(r.anchorMin, r.anchorMax);
        rt.SetPivot(r.pivot);
        rt.SetSizeDelta(r.sizeDelta);
        rt.SetAnchoredPosition(r.anchored);
        ExpectRect(rt.worldRect(), r.world, r.what);
        // The anchored position must read back as it was set, whatever the anchors and pivot.
        EXPECT_NEAR(rt.anchoredPosition().x, r.anchored.x, 0.01f) << r.what;
        EXPECT_NEAR(rt.anchoredPosition().y, r.anchored.y, 0.01f) << r.what;
    }
}

TEST_F(UiTest, OffsetsAndSizeWithCurrentAnchors) {
    GameObject* go = CreateUIObject(canvasObject, "panel");
    RectTransform& rt = RT(go);
    // Stretched to the parent, the offsets are distances of the lower-left and upper-right corners
    // from the parent's corners. The upper-right corner lands on (970, 1960), which leaves 960 x
    // 1940.
    rt.Stretch();
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    ExpectRect(rt.worldRect(), {10, 20, 960, 1940}, "offsets");
    // The anchors stay stretched over 1000, so a width of 500 is stored as a size delta of 500 -
    // 1000 = -500.
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, 500);
    EXPECT_NEAR(rt.rect().width, 500, 0.01f);
    EXPECT_NEAR(rt.sizeDelta().x, -500, 0.01f);
    // The top edge sits 100 below the parent's 2000, so the bottom is at 1900 - 300 = 1600. The
    // width set before must survive, and x is taken from the rectangle itself because this call
    // concerns the vertical axis.
    rt.SetInsetAndSizeFromParentEdge(Edge::Top, 100, 300);
    ExpectRect(rt.worldRect(), {rt.worldRect().x, 1600, 500, 300}, "inset from the top");
}

TEST_F(UiTest, ResizingTheScreenMovesAnchoredChildrenAndStretchesStretchedOnes) {
    GameObject* corner = CreateUIObject(canvasObject, "corner");
    RT(corner).SetAnchors({1, 1}, {1, 1});
    RT(corner).SetPivot({1, 1});
    RT(corner).SetSizeDelta({100, 100});
    RT(corner).SetAnchoredPosition({-10, -10});
    GameObject* fill = CreateUIObject(canvasObject, "fill");
    RT(fill).Stretch();
    GameObject* inner = CreateUIObject(fill, "inner");  // centred in the stretched panel
    RT(inner).SetSizeDelta({10, 10});

    // No rectangle is set again after the resize, so the new places follow from the anchors: the
    // corner box goes to 500 - 10 - 100 = 390 and 1000 - 10 - 100 = 890. The inner box is reached
    // through its stretched parent, at 250 - 5 and 500 - 5.
    Screen::SetSize(500, 1000);
    Step();
    ExpectRect(RT(corner).worldRect(), {390, 890, 100, 100}, "corner follows");
    ExpectRect(RT(fill).worldRect(), {0, 0, 500, 1000}, "fill stretches");
    ExpectRect(RT(inner).worldRect(), {245, 495, 10, 10}, "grandchild follows");
    EXPECT_NEAR(RT(corner).anchoredPosition().x, -10, 0.01f);
}

TEST_F(UiTest, ScalerFitsTheReferenceResolutionToTheScreen) {
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    // By default the window's smaller side against the reference: the 1080 x 1920 layout always fits,
    // and the canvas grows along the other side.
    const struct {
        int width, height;
        float scale, canvasWidth, canvasHeight;
    } rows[] = {
        {540, 960, 0.5f, 1080, 1920},     {432, 960, 0.4f, 1080, 2400},  {540, 1200, 0.5f, 1080, 2400},
        {768, 1024, 1024.f / 1920, 1440, 1920}, {960, 540, 540.f / 1920, 3413.33f, 1920},
        {1280, 720, 0.375f, 3413.33f, 1920},
    };
    // The scale is the smaller of width / 1080 and height / 1920, and the canvas size is the
    // screen divided by it. For 432 x 960 the ratios are 0.4 and 0.5, so the scale is 0.4 and the
    // canvas 1080 x 2400.
    for (const auto& row : rows) {
        Screen::SetSize(row.width, row.height);
        Step();
        EXPECT_NEAR(canvas->scaleFactor(), row.scale, 1e-4f) << row.width << "x" << row.height;
        EXPECT_NEAR(RT(canvasObject).rect().width, row.canvasWidth, 0.01f) << row.width << "x" << row.height;
        EXPECT_NEAR(RT(canvasObject).rect().height, row.canvasHeight, 0.01f) << row.width << "x" << row.height;
    }
    // Matched by height, a wider screen.
    scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    // A match of 1 takes the height ratio alone: 960 / 1920 = 0.5, which makes the canvas 1080 /
    // 0.5 = 2160 wide.
    scaler.matchWidthOrHeight = 1;
    Screen::SetSize(1080, 960);
    Step();
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-4f);
    EXPECT_NEAR(RT(canvasObject).rect().width, 2160, 0.01f);
}

TEST_F(UiTest, WorldPointsReachCanvasPointsAndBackThroughTheCameras) {
    GameObject* camObject = world.PersistentScene().CreateGameObject("Camera");
    camObject->tag = "MainCamera";
    auto& cam = camObject->AddComponent<Camera>();
    cam.orthographicSize = 10;  // 2000 pixels tall: 100 pixels per unit
    camObject->transform().localPosition = {3, 4, -10};

    // The overlay canvas: a board point seen by the camera lands on the same screen pixel.
    const Vec3 boardPoint{5, 6, 0};
    // The point is 2 units right of and above the camera, so it lands 200 pixels from the screen
    // centre (500, 1000).
    const Vec2 screen = RectTransformUtility::WorldToScreenPoint(&cam, boardPoint);
    EXPECT_NEAR(screen.x, 700, 0.01f);
    EXPECT_NEAR(screen.y, 1200, 0.01f);
    GameObject* layer = CreateUIObject(canvasObject, "layer");
    RT(layer).Stretch();
    Vec2 local;
    // An overlay canvas is not seen through a camera, hence the null camera here; the camera
    // canvas further down passes its own.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RT(layer), screen, nullptr, local));
    EXPECT_NEAR(local.x, 200, 0.01f);  // from the layer's centre
    EXPECT_NEAR(local.y, 200, 0.01f);

    // A camera canvas shares world space with the board: a toast placed at a world point draws there.
    GameObject* hud = CreateUIObject(world.PersistentScene(), "Hud");
    auto& hudCanvas = hud->AddComponent<Canvas>();
    hudCanvas.renderMode = RenderMode::ScreenSpaceCamera;
    hudCanvas.worldCamera = &cam;
    Step();
    GameObject* toast = CreateUIObject(hud, "toast");
    toast->transform().SetPosition(boardPoint);
    const auto corners = RT(toast).GetWorldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the toast's centre, whatever its size.
    const Vec2 centre = RectTransformUtility::WorldToScreenPoint(&cam, (corners[0] + corners[2]) * 0.5f);
    EXPECT_NEAR(centre.x, 700, 0.05f);
    EXPECT_NEAR(centre.y, 1200, 0.05f);
    Vec3 back;
    // The way back starts from the computed pixel and must return the board point's x and y.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(RT(toast), centre, &cam, back));
    EXPECT_NEAR(back.x, 5, 1e-3f);
    EXPECT_NEAR(back.y, 6, 1e-3f);
    // Canvas units stay pixels of the screen.
    EXPECT_NEAR(RT(hud).rect().height, 2000, 0.01f);
}

}  // namespace
}  // namespace dunmere::engine::ui::testing
