// The town camera under the player's fingers and the mouse wheel: it follows a drag, glides briefly after a
// release, zooms within its range and never shows beyond the town's corners.
#include <gtest/gtest.h>

#include <functional>

#include "TownGame.hpp"
#include "engine/Camera.hpp"
#include "engine/Input.hpp"
#include "engine/Transform.hpp"
#include "engine/Screen.hpp"
#include "SampleTown.hpp"
#include "support/CaseNames.hpp"
#include "town/ScaleUiWithCameraZoom.hpp"

namespace dunmere::town::testing {
namespace {

using engine::Input;
using engine::Vec2;

// A finger moving from one point to another over some frames, then lifted.
void Drag(TownGame& t, Vec2 from, Vec2 to, int frames, int id = 0) {
    // The press gets a frame of its own, so the first move is measured from a finger that is
    // already down.
    Input::FeedPointerDown(id, from);
    t.game.Step();
    // Counting from 1 makes the last move land exactly on `to`: from x 40 to 520 in 12 frames is
    // 40 pixels a frame, ending at 520. The lift at the same point then adds no movement.
    for (int i = 1; i <= frames; ++i) {
        Input::FeedPointerMove(id, from + (to - from) * (float(i) / float(frames)));
        t.game.Step();
    }
    Input::FeedPointerUp(id, to);
    t.game.Step();
}

// Two fingers about the screen's centre, from one spread to another.
void Pinch(TownGame& t, float fromSpread, float toSpread, int frames) {
    // The fingers lie on a level line and move by equal amounts, so their midpoint stays put and
    // the gesture asks for zoom without a drag.
    const Vec2 centre{270, 480};
    Input::FeedPointerDown(0, centre + Vec2{-fromSpread / 2, 0});
    Input::FeedPointerDown(1, centre + Vec2{fromSpread / 2, 0});
    t.game.Step();
    for (int i = 1; i <= frames; ++i) {
        // From 60 to 520 over 40 frames the spread grows by 11.5 pixels a frame and reaches 520 at
        // i = 40.
        const float spread = fromSpread + (toSpread - fromSpread) * (float(i) / float(frames));
        // Both fingers are fed before the step, so no frame sees one moved and the other not,
        // which would shift the midpoint.
        Input::FeedPointerMove(0, centre + Vec2{-spread / 2, 0});
        Input::FeedPointerMove(1, centre + Vec2{spread / 2, 0});
        t.game.Step();
    }
    // Both lifts come before the next step; a frame between them would run with one finger still
    // down, as in a drag.
    Input::FeedPointerUp(1, centre + Vec2{toSpread / 2, 0});
    Input::FeedPointerUp(0, centre + Vec2{-toSpread / 2, 0});
    t.game.Step(2);
}

// A finger down and one short move to the left; it stays on the glass.
CameraManager& StartAShortDrag(TownGame& t) {
    // The finger moves 30 pixels and is not lifted, so the caller has to feed the lift of pointer
    // 0. The town must have been entered before the call, since the camera manager is dereferenced
    // here.
    Input::FeedPointerDown(0, {300, 480});
    t.game.Step();
    Input::FeedPointerMove(0, {270, 480});
    t.game.Step();
    return *CameraManager::Instance();
}

// The scroll is fed anew before every step. Positive notches bring the view closer, towards the
// smallest orthographic size.
void Wheel(TownGame& t, float notches, int frames) {
    for (int i = 0; i < frames; ++i) {
        Input::FeedScroll(notches);
        t.game.Step();
    }
}

struct GestureCase {
    const char* name;
    std::function<void(TownGame&)> gesture;
    // Which bound the camera ends on: -1 low, +1 high, 0 neither (x, y of the rig; the wanted size).
    int x, y, zoom;
};

class TownCamera : public ::testing::TestWithParam<GestureCase> {};

// Plays one gesture, then compares the camera's resting place with bounds worked out from the
// town's corners. Where the case names a bound, the camera must also have reached it, so a gesture
// that does nothing fails.
TEST_P(TownCamera, StaysWithinTheTownAndItsZoomRange) {
    const GestureCase& c = GetParam();
    TownGame t;
    ASSERT_TRUE(t.EnterTown());
    CameraManager& camera = *CameraManager::Instance();
    c.gesture(t);
    // Gives the glide after a release time to end before anything is measured.
    t.game.Step(30);

    const engine::Camera& cam = *camera.metaCamera.Get();
    // The orthographic size is half the view's height, and w is half its width. They are read
    // after the gesture because the limits below depend on the zoom it left.
    const float h = cam.orthographicSize, w = h * cam.aspect();
    const engine::Vec3 at = camera.cameraParent.Get()->position();
    // The limits apply to the view's centre, so each corner is moved inwards by half a view. With
    // a town from x -20 to 20 and w = 5, the centre may lie between -15 and 15.
    const float lowX = camera.pointTopLeft.x + w, highX = camera.pointBottomRight.x - w;
    const float lowY = camera.pointBottomRight.y + h, highY = camera.pointTopLeft.y - h;
    EXPECT_GE(at.x, lowX - 1e-3f);
    EXPECT_LE(at.x, highX + 1e-3f);
    EXPECT_GE(at.y, lowY - 1e-3f);
    EXPECT_LE(at.y, highY + 1e-3f);
    EXPECT_GE(h, camera.minMaxZoom.x - 1e-3f);
    EXPECT_LE(h, camera.minMaxZoom.y + 1e-3f);
    if (c.x) {
        EXPECT_NEAR(at.x, c.x < 0 ? lowX : highX, 1e-3f);
    }
    if (c.y) {
        EXPECT_NEAR(at.y, c.y < 0 ? lowY : highY, 1e-3f);
    }
    if (c.zoom) {
        // The wanted size is compared here, while the checks above use the size the camera really
        // has.
        EXPECT_FLOAT_EQ(camera.zoom, c.zoom < 0 ? camera.minMaxZoom.x : camera.minMaxZoom.y);
    }
}

// One drag crosses less than the window, so drags are repeated to reach an edge: four of 480
// pixels make 1920. Screen y grows upwards, so going from 900 to 60 is a downward drag.
INSTANTIATE_TEST_SUITE_P(
    Town, TownCamera,
    ::testing::Values(
        // The finger drags the town along: moving it right shows what lies to the left.
        GestureCase{"DragRightToTheWestEdge", [](TownGame& town) { for (int i = 0; i < 4; ++i) Drag(town, {40, 480}, {520, 480}, 12); }, -1, 0, 0},
        GestureCase{"DragLeftToTheEastEdge", [](TownGame& town) { for (int i = 0; i < 4; ++i) Drag(town, {520, 480}, {40, 480}, 12); }, 1, 0, 0},
        GestureCase{"DragDownToTheNorthEdge", [](TownGame& town) { for (int i = 0; i < 6; ++i) Drag(town, {270, 900}, {270, 60}, 12); }, 0, 1, 0},
        GestureCase{"DragUpToTheSouthEdge", [](TownGame& town) { for (int i = 0; i < 6; ++i) Drag(town, {270, 60}, {270, 900}, 12); }, 0, -1, 0},
        GestureCase{"PinchOutToTheClosestView", [](TownGame& town) { Pinch(town, 60, 520, 40); Pinch(town, 60, 520, 40); }, 0, 0, -1},
        GestureCase{"PinchInToTheWidestView", [](TownGame& town) { Pinch(town, 520, 60, 40); Pinch(town, 520, 60, 40); }, 0, 0, 1},
        GestureCase{"WheelTowardsTheTown", [](TownGame& town) { Wheel(town, 1, 40); }, 0, 0, -1},
        GestureCase{"WheelAwayFromTheTown", [](TownGame& town) { Wheel(town, -1, 40); }, 0, 0, 1}),
    support::CaseName{});

TEST(TownCameraGlide, AReleaseAfterAFastDragGlidesOnBrieflyThenRests) {
    TownGame t;
    ASSERT_TRUE(t.EnterTown());
    CameraManager& camera = StartAShortDrag(t);
    Input::FeedPointerUp(0, {270, 480});
    t.game.Step();
    // Read after the frame that handles the lift, so what follows is the glide alone and not the
    // rest of the drag.
    const float released = camera.cameraParent.Get()->position().x;
    t.game.Step(3);
    const float gliding = camera.cameraParent.Get()->position().x;
    EXPECT_GT(gliding, released);  // on in the drag's direction
    t.game.Step(12);
    const float resting = camera.cameraParent.Get()->position().x;
    t.game.Step(10);
    EXPECT_FLOAT_EQ(camera.cameraParent.Get()->position().x, resting);
}

TEST(TownCameraGlide, AFrameWithoutTimeKeepsTheLastVelocity) {
    TownGame t;
    ASSERT_TRUE(t.EnterTown());
    CameraManager& camera = StartAShortDrag(t);
    const engine::Vec3 velocity = camera.swipeVelocity;
    // With a velocity of zero the comparison below would hold without proving anything.
    ASSERT_NE(velocity.x, 0.f);
    Input::FeedPointerMove(0, {260, 480});
    // The finger has moved 10 pixels but the frame lasts no time, so distance over time gives no
    // usable velocity. The world is stepped directly to pass that zero.
    t.game.world().Step(0.0);
    EXPECT_EQ(camera.swipeVelocity.x, velocity.x);
    Input::FeedPointerUp(0, {260, 480});
    t.game.Step();
}

TEST(TownCameraGlide, AFocusWhileDraggingTakesTheCameraAndEndsOnce) {
    TownGame t;
    ASSERT_TRUE(t.EnterTown());
    CameraManager& camera = *CameraManager::Instance();
    Input::FeedPointerDown(0, {300, 480});
    t.game.Step();
    int ends = 0;
    // The focus starts while the finger is still down, and the moves that follow try to pull the
    // camera away from it.
    camera.FocusOnTarget(t.Building(2).FocusTargetTransform(), [&ends] { ++ends; });
    for (int i = 0; i < 10; ++i) {
        Input::FeedPointerMove(0, {300 - float(i) * 20, 480});
        t.game.Step();
    }
    Input::FeedPointerUp(0, {100, 480});
    ASSERT_TRUE(t.game.StepUntil([&] { return ends > 0; }, 600));
    // The extra frames would let a second call of the callback show up in the count.
    t.game.Step(30);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(camera.CanCameraMove());
    EXPECT_FLOAT_EQ(camera.metaCamera.Get()->orthographicSize, camera.targetZoom);
}

TEST(TownCameraGlide, AFocusWithNowhereToGoStillGivesInputAndTheCameraBack) {
    TownGame t;
    ASSERT_TRUE(t.EnterTown());
    CameraManager& camera = *CameraManager::Instance();
    // Input and camera are switched off first, so the checks prove that the call itself turns them
    // back on. No frame is stepped in between: the callback has to run before the call returns.
    frame::EventSystemHelper::DisableInput();
    camera.CanCameraMove(false);
    bool ended = false;
    t.Areas().FocusOnBuilding(nullptr, [&ended] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(frame::EventSystemHelper::IsTouchEnabled());
    EXPECT_TRUE(camera.CanCameraMove());
}

// What holds the camera while a drag's finger lifts.
struct HoldCase {
    const char* name;
    // `hold` runs with the dragging finger still down; `release` runs after it has lifted and
    // undoes the hold.
    std::function<void(TownGame&)> hold, release;
};

class ADragEndingWhileTheCameraIsHeld : public ::testing::TestWithParam<HoldCase> {};

// A drag raises the click prevention, and the lift has to clear it even though the camera is held
// at that moment. If it stayed up, the next tap on a town button would be swallowed.
TEST_P(ADragEndingWhileTheCameraIsHeld, LeavesTheNextTapOnATownButtonWorking) {
    const HoldCase& c = GetParam();
    TownGame t;
    ASSERT_TRUE(t.EnterTown());
    StartAShortDrag(t);
    // Shows that the drag did raise the flag; without this the later check that it is down could
    // pass for nothing.
    ASSERT_TRUE(CameraManager::IsClickPrevent());
    c.hold(t);
    t.game.Step(2);
    Input::FeedPointerUp(0, {270, 480});
    t.game.Step();
    EXPECT_FALSE(CameraManager::IsClickPrevent());
    c.release(t);
    // Settled also closes an open chat or offer popup while it is polled, so neither can cover the
    // button tapped next.
    ASSERT_TRUE(t.game.StepUntil([] { return TownGame::Settled(); }, 900));

    // The first tap on a town button after the hold is taken.
    BaseBuilding& bakery = t.Building(BAKERY);
    ASSERT_TRUE(bakery.TaskIcon()->IsShown());
    t.game.Tap(bakery.TaskIcon()->gameObject());
    t.game.Step(2);
    EXPECT_TRUE(TownGame::Popup().IsActive());
    EXPECT_EQ(TownGame::Popup().Building(), &bakery);
}

INSTANTIATE_TEST_SUITE_P(
    Town, ADragEndingWhileTheCameraIsHeld,
    ::testing::Values(
        HoldCase{"ByABlockingPopup",
                 [](TownGame& t) {
                     BaseBuilding& well = t.Building(WELL);
                     well.ShowTaskIcon();
                     well.TaskIcon()->OpenBuildingUpgradeView();
                 },
                 [](TownGame&) { TownGame::Popup().OnCloseClick(); }},
        HoldCase{"ByTheCameraSwitchedOff", [](TownGame&) { CameraManager::Instance()->CanCameraMove(false); },
                 [](TownGame&) { CameraManager::Instance()->CanCameraMove(true); }}),
    support::CaseName{});

TEST(TownCameraIcons, TheTownsIconsKeepTheirSizeOnTheScreenAcrossTheZoomUpToACap) {
    TownGame t;
    ASSERT_TRUE(t.EnterTown());
    CameraManager& camera = *CameraManager::Instance();
    engine::Camera& cam = *camera.metaCamera.Get();
    ui::MetaTaskIcon& icon = *t.Building(BAKERY).TaskIcon();
    ASSERT_TRUE(icon.IsShown());
    // The icon's part that follows the zoom, and the sign of the locked market row.
    std::vector<const engine::GameObject*> icons{icon.iconRoot.Get()};
    for (auto& g : t.Areas().GetArea(1)->buildingGroups)
        if (auto* row = dynamic_cast<ParallelBuildingGroup*>(g.Get()); row && row->lockedIcon && row->IsLocked())
            icons.push_back(&row->lockedIcon.Get()->gameObject());
    ASSERT_GE(icons.size(), 2u);
    // Screen pixels per canvas unit of an icon.
    const auto onScreen = [&cam](const engine::GameObject& g) {
        // The window's height shows twice the orthographic size in world units. At 960 pixels and
        // size 6, a scale of 1 gives 80; at size 8 the scale must grow to 1.333 to keep 80.
        return g.transform().lossyScale().x * float(engine::Screen::height) / (2 * cam.orthographicSize);
    };
    const auto zoomTo = [&](float size) {
        // The wanted and the actual size are set together, so no zoom is left to run, and the step
        // lets the icons adapt.
        camera.zoom = cam.orthographicSize = size;
        t.game.Step();
    };

    Wheel(t, 1, 60);  // in, with the player's wheel
    // Makes sure the two sizes compared really differ, from below 6 to 8.
    ASSERT_LT(cam.orthographicSize, 6.f);
    std::vector<float> close;
    for (const auto* g : icons) close.push_back(onScreen(*g));
    zoomTo(8.f);
    for (size_t i = 0; i < icons.size(); ++i) EXPECT_NEAR(onScreen(*icons[i]) / close[i], 1.f, 1e-3f) << i;

    // All the way out the icons stop growing at their cap.
    zoomTo(camera.minMaxZoom.y);
    for (const auto* g : icons) {
        const ScaleUiWithCameraZoom* follow = g->GetComponent<ScaleUiWithCameraZoom>();
        ASSERT_NE(follow, nullptr);
        // The widest view must lie beyond the point where the cap takes hold, or the equalities
        // below would not be testing the cap.
        ASSERT_GT(camera.minMaxZoom.y / follow->maxZoom, follow->maxScale);
        EXPECT_FLOAT_EQ(g->transform().localScale.x, follow->maxScale);
        EXPECT_FLOAT_EQ(g->transform().localScale.y, follow->maxScale);
    }
}

}  // namespace
}  // namespace dunmere::town::testing
