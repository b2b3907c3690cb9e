// The upgrade popup around its building: where it stands on the screen, its help popup, and the popup that
// opens by itself when the player comes back to the town with a step they can pay.
#include <gtest/gtest.h>

#include <algorithm>

#include "TownGame.hpp"
#include "economy/ui/TopbarView.hpp"
#include "engine/Camera.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/ui/HomeNeighbours.hpp"
#include "town/ui/HowToUpgradeView.hpp"
#include "town/ui/MetaTaskIcon.hpp"
#include "tutorial/TutorialManager.hpp"
#include "SampleTown.hpp"
#include "support/Tutorials.hpp"

namespace dunmere::town::testing {
namespace {

engine::Camera& TownCamera() { return *CameraManager::Instance()->metaCamera.Get(); }

engine::Vec2 OnScreen(const engine::Camera& camera, engine::Vec3 world) {
    const engine::Vec3 p = camera.WorldToScreenPoint(world);
    return {p.x, p.y};
}

// Where a widget is drawn, in screen pixels.
engine::Rect ScreenRect(engine::GameObject& widget) {
    const auto corners = engine::ui::RectTransform::Of(widget)->GetWorldCorners();
    const engine::Camera& camera = *widget.GetComponentInParent<engine::ui::Canvas>()->rootCanvas()->eventCamera();
    const engine::Vec2 low = OnScreen(camera, corners[0]), high = OnScreen(camera, corners[2]);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

engine::Vec2 AnchorOnScreen(BaseBuilding& building) {
    return OnScreen(TownCamera(), building.FocusTargetTransform()->position());
}

// Moves the town camera so that the building's anchor is drawn at the screen point.
void ShowBuildingAt(BaseBuilding& building, engine::Vec2 screenPoint) {
    engine::Transform& rig = *CameraManager::Instance()->cameraParent.Get();
    const engine::Vec2 off = AnchorOnScreen(building) - screenPoint;
    const float units = TownCamera().UnitsPerPixel();
    rig.SetPosition(rig.position() + engine::Vec3(off.x * units, off.y * units, 0));
}

ui::HowToUpgradeView& Help() { return *frame::ui::MainUIManager::Instance()->GetView<ui::HowToUpgradeView>(); }

struct EdgeCase {
    const char* name;
    engine::Vec2 at;  // the building's anchor, as a share of the screen
    bool under;       // the panel stands under the anchor (else over it)
};

class UpgradePopupPlacement : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(UpgradePopupPlacement, StandsAtItsBuildingInsideTheScreenAndFollowsTheCamera) {
    const EdgeCase& c = GetParam();
    TownGame town;
    ASSERT_TRUE(town.EnterTown());
    BaseBuilding& well = town.Building(WELL);
    well.ShowTaskIcon();
    well.TaskIcon()->OpenBuildingUpgradeView();
    const engine::Vec2 screen{float(engine::Screen::width), float(engine::Screen::height)};
    ShowBuildingAt(well, {c.at.x * screen.x, c.at.y * screen.y});
    town.game.Step(2);
    ASSERT_TRUE(town.Popup().IsActive());

    const engine::Rect panel = ScreenRect(*town.Popup().panel.Get());
    const engine::Vec2 anchor = AnchorOnScreen(well);
    const ui::PopupPlacement& place = town.Popup().placement;
    const float scale = town.Popup().gameObject().GetComponentInParent<engine::ui::Canvas>()->rootCanvas()->scaleFactor();
    const float padding = place.padding * scale;
    EXPECT_GE(panel.x, padding - 1);
    EXPECT_LE(panel.xMax(), screen.x - padding + 1);
    EXPECT_GE(panel.y, padding - 1);
    EXPECT_LE(panel.yMax(), screen.y - place.topReserve * scale + 1);  // the top bar stays in sight
    // As near the building across as the screen lets it be.
    const float across = std::clamp(anchor.x, panel.width / 2 + padding, screen.x - panel.width / 2 - padding);
    EXPECT_NEAR(panel.Center().x, across, 1.5f);
    if (c.under) {
        EXPECT_LT(panel.yMax(), anchor.y);
    } else {
        EXPECT_GT(panel.y, anchor.y);
    }

    // The camera moves on: the panel goes with the building.
    ShowBuildingAt(well, {screen.x / 2, screen.y * 0.7f});
    town.game.Step(1);
    const engine::Rect moved = ScreenRect(*town.Popup().panel.Get());
    EXPECT_LT(moved.yMax(), AnchorOnScreen(well).y);
    EXPECT_NEAR(moved.Center().x, screen.x / 2, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Town, UpgradePopupPlacement,
                         ::testing::Values(EdgeCase{"LeftEdge", {0.03f, 0.75f}, true},
                                           EdgeCase{"RightEdge", {0.97f, 0.75f}, true},
                                           EdgeCase{"TopEdge", {0.5f, 0.97f}, true},
                                           EdgeCase{"BottomEdge", {0.5f, 0.04f}, false},
                                           // Room on neither side in full: the side with more, held on screen.
                                           EdgeCase{"Middle", {0.5f, 0.4f}, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(UpgradePopup, ItsHelpOpensOverItAndClosesBackToIt) {
    TownGame town;
    ASSERT_TRUE(town.EnterTown());
    BaseBuilding& well = town.Building(WELL);
    well.ShowTaskIcon();
    well.TaskIcon()->OpenBuildingUpgradeView();
    town.game.Step(2);
    engine::GameObject& info = *town.Popup().panel.Get()->FindChild("Info");

    // Its close button, then the back key: each time the upgrade popup stays as it was.
    for (bool byBackKey : {false, true}) {
        town.game.Tap(info);
        ASSERT_TRUE(town.game.StepUntil([] { return Help().canHide; }, 60));
        EXPECT_TRUE(town.Popup().IsActive());
        EXPECT_EQ(frame::ui::BaseView::openView().back().Get(), &Help());
        if (byBackKey) town.game.PressBack();
        else town.game.Tap(*Help().gameObject().FindChild("Panel/Close"));
        ASSERT_TRUE(town.game.StepUntil([] { return !Help().IsActive(); }, 60)) << byBackKey;
        EXPECT_TRUE(town.Popup().IsActive()) << byBackKey;
        EXPECT_EQ(town.Popup().Building(), &well);
    }

    // The help goes with the popup it belongs to.
    town.game.Tap(info);
    ASSERT_TRUE(town.game.StepUntil([] { return Help().canHide; }, 60));
    frame::ui::HomeNeighbours::HideUpgradeViews();
    ASSERT_TRUE(town.game.StepUntil([] { return TownGame::Settled(); }, 120));
    EXPECT_FALSE(Help().IsActive());
    EXPECT_FALSE(town.Popup().IsActive());
}

// The costs are weighed against the coins: the counter stands over the popup's veil while it is open
// and goes back under the town's popups when it closes.
TEST(UpgradePopup, KeepsTheCoinCounterInSightWhileOpen) {
    TownGame town;
    ASSERT_TRUE(town.EnterTown());
    auto& bar = *frame::ui::MainUIManager::Instance()->GetView<economy::ui::TopbarView>();
    const int resting = bar.CoinsLayer();
    BaseBuilding& well = town.Building(WELL);
    well.ShowTaskIcon();
    well.TaskIcon()->OpenBuildingUpgradeView();
    town.game.Step(2);
    ASSERT_TRUE(town.Popup().IsActive());
    const int popupOrder = town.Popup().gameObject().GetComponentInParent<engine::ui::Canvas>()->sortingOrder;
    EXPECT_LT(resting, popupOrder);
    EXPECT_GT(bar.CoinsLayer(), popupOrder);
    town.Popup().OnCloseClick();
    ASSERT_TRUE(town.game.StepUntil([] { return TownGame::Settled(); }, 120));
    EXPECT_EQ(bar.CoinsLayer(), resting);
}

TEST(UpgradePopup, TheHelpSaysWhatTheDesignersWrote) {
    const ui::HowToUpgradeView::Content content = ui::HowToUpgradeView::LoadContent();
    EXPECT_FALSE(content.title.empty());
    ASSERT_FALSE(content.rows.empty());
    for (const auto& row : content.rows) {
        EXPECT_FALSE(row.icon.empty());
        EXPECT_FALSE(row.text.empty());
    }
}

struct ComingBackCase {
    const char* name;
    int coins;
    bool taskTutorialDone;
    bool popupOpens;
    std::vector<int> iconsShown;  // of the bakery and the well
};

class ComingBackToTheTown : public ::testing::TestWithParam<ComingBackCase> {};

TEST_P(ComingBackToTheTown, OpensThePopupOfAStepThatCanBePaid) {
    const ComingBackCase& c = GetParam();
    TownGame town;
    ASSERT_TRUE(town.game.BootToBoard());
    auto& tutorials = *tutorial::TutorialManager::Instance();
    if (!c.taskTutorialDone) support::CountTutorialIncomplete(tutorial::TutorialType::CompleteTask2);
    frame::DataManager::Coin()->SetValue(c.coins);
    town.game.Step(10);
    frame::GameManager::Instance()->LoadMetaGame();
    ASSERT_TRUE(town.game.StepUntil([] { return TownGame::Arrived(); }, 900));

    EXPECT_EQ(town.Popup().IsActive(), c.popupOpens);
    if (c.popupOpens) {
        EXPECT_EQ(town.Popup().Building(), &town.Building(BAKERY));
    }
    std::vector<int> shown;
    for (int id : {BAKERY, WELL})
        if (town.Building(id).TaskIcon()->IsShown()) shown.push_back(id);
    EXPECT_EQ(shown, c.iconsShown);
    // The camera went to the bakery, the first running task and the first that can be paid; with more
    // than one task icon out it rests where every one of them is whole in sight.
    const CameraManager& camera = *CameraManager::Instance();
    const engine::Vec3 bakery = town.Building(BAKERY).FocusTargetTransform()->position();
    const engine::Vec3 goal = camera.Clamp({bakery.x - camera.targetOffset.x, bakery.y - camera.targetOffset.y, 0});
    const engine::Vec3 at = camera.cameraParent.Get()->position();
    if (shown.size() <= 1) {
        EXPECT_NEAR(at.x, goal.x, 0.02f);
        EXPECT_NEAR(at.y, goal.y, 0.02f);
    }
    EXPECT_EQ(town.IconsOutOfSight({BAKERY, WELL}), std::vector<int>{});
    // The town's task tutorial is asked for only while it is not done.
    const bool asked = tutorials.IsTutorialRunning(tutorial::TutorialType::CompleteTask2);
    EXPECT_EQ(asked, !c.taskTutorialDone);

    if (!c.popupOpens) return;
    // Opened by itself, it keeps the coins in sight as it does when the player opens it.
    const auto& bar = *frame::ui::MainUIManager::Instance()->GetView<economy::ui::TopbarView>();
    EXPECT_GT(bar.CoinsLayer(), town.Popup().gameObject().GetComponentInParent<engine::ui::Canvas>()->sortingOrder);
    town.Popup().OnCloseClick();
    ASSERT_TRUE(town.game.StepUntil([] { return TownGame::Settled(); }, 120));
    EXPECT_TRUE(town.Building(BAKERY).TaskIcon()->IsShown());
    EXPECT_TRUE(town.Building(WELL).TaskIcon()->IsShown());
}

INSTANTIATE_TEST_SUITE_P(Town, ComingBackToTheTown,
                         ::testing::Values(ComingBackCase{"AStepCanBePaid", 100, true, true, {}},
                                           // Until the task tutorial has shown the way, it leads there.
                                           ComingBackCase{"BeforeTheTaskTutorial", 100, false, false, {BAKERY}},
                                           ComingBackCase{"NothingCanBePaid", 0, true, false, {BAKERY, WELL}}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dunmere::town::testing
