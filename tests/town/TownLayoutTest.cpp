// The town's home screen and every popup, at every window shape: inside the window, and the home
// buttons apart from each other and from the top bar.
#include <gtest/gtest.h>

#include "SampleTown.hpp"
#include "TownGame.hpp"
#include "board/ui/StorageView.hpp"
#include "economy/chests/ChestManager.hpp"
#include "economy/ui/EconomyPopups.hpp"
#include "economy/ui/TopbarView.hpp"
#include "engine/Screen.hpp"
#include "frame/ui/GameQuitView.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/SettingsView.hpp"
#include "support/CaseNames.hpp"
#include "support/ScreenLayout.hpp"
#include "town/CameraManager.hpp"
#include "town/ui/HowToUpgradeView.hpp"
#include "town/ui/MetaTaskIcon.hpp"

namespace dunmere::town::testing {
namespace {

using Nothing = std::vector<std::string>;

class TownLayout : public ::testing::TestWithParam<support::WindowShape> {
protected:
    void TearDown() override { engine::Screen::SetSize(540, 960); }
};

// Shows a popup, lets its animation run, and checks what it draws; then closes it.
void ExpectInside(TownGame& town, frame::ui::BaseView& view, const std::function<void()>& show, const char* what) {
    show();
    town.game.Step(60);
    ASSERT_TRUE(view.IsActive()) << what;
    EXPECT_EQ(support::GraphicsOutsideTheWindow(view.gameObject()), Nothing{}) << what;
    EXPECT_EQ(support::LabelsThatDoNotFit(view.gameObject()), Nothing{}) << what;
    view.Hide();
    town.game.Step(60);
}

// The camera sees nothing past the town's corners: a landscape window cannot zoom out as far as a phone.
void ExpectTheViewInsideTheTown(const char* when) {
    const CameraManager& camera = *CameraManager::Instance();
    const engine::Camera& eye = *camera.metaCamera.Get();
    const engine::Vec3 at = camera.cameraParent.Get()->position();
    const float h = eye.orthographicSize, w = h * eye.aspect(), slack = 0.02f;
    EXPECT_GE(at.x - w, camera.pointTopLeft.x - slack) << when;
    EXPECT_LE(at.x + w, camera.pointBottomRight.x + slack) << when;
    EXPECT_GE(at.y - h, camera.pointBottomRight.y - slack) << when;
    EXPECT_LE(at.y + h, camera.pointTopLeft.y + slack) << when;
}

TEST_P(TownLayout, TheHomeScreenAndEveryPopupStayInsideTheWindow) {
    const support::WindowShape& shape = GetParam();
    engine::Screen::SetSize(shape.width, shape.height);
    TownGame town;
    ASSERT_TRUE(town.EnterTown());
    ExpectTheViewInsideTheTown("on the way in");
    auto& registry = *frame::ui::MainUIManager::Instance();
    auto& home = *registry.GetView<frame::ui::HomeView>();
    auto& bar = *registry.GetView<economy::ui::TopbarView>();
    EXPECT_EQ(support::GraphicsOutsideTheWindow(home.gameObject()), Nothing{});
    EXPECT_EQ(support::GraphicsOutsideTheWindow(bar.gameObject()), Nothing{});

    // The home buttons keep their share of the window and stand apart: the settings gear clear of the
    // counters and of the bottom row.
    const engine::Rect counters = support::ScreenRectOf(*bar.gameObject().FindChild("Strip"));
    const engine::Rect gear = support::ScreenRectOf(*home.gameObject().FindChild("SettingsButton"));
    EXPECT_FALSE(gear.Overlaps(counters));
    for (const char* name : {"DiscoveryButton", "PlayButton", "StorageButton"}) {
        const engine::Rect button = support::ScreenRectOf(*home.gameObject().FindChild(std::string("BottomPanel/") + name));
        EXPECT_FALSE(gear.Overlaps(button)) << name;
        EXPECT_LE(button.height, 0.1f * float(shape.height)) << name;
    }

    ExpectInside(town, TownGame::Popup(), [&] {
        town.Building(BAKERY).ShowTaskIcon();
        town.Building(BAKERY).TaskIcon()->OpenBuildingUpgradeView();
        // A name too long for its line shrinks onto it rather than wrapping over the level under it.
        TownGame::Popup().buildingNameText.Get()->SetText("Hazel's Harbourside Bakery");
    }, "upgrade popup");
    auto& quit = *frame::ui::GlobalUIManager::Instance()->GetView<frame::ui::GameQuitView>();
    ExpectInside(town, quit, [&] { quit.Show(); }, "quit dialog");
    auto& settings = *registry.GetView<frame::ui::SettingsView>();
    ExpectInside(town, settings, [&] { settings.Show(); }, "settings");
    auto& levelUp = *registry.GetView<economy::ui::LevelUpView>();
    ExpectInside(town, levelUp, [&] { levelUp.Show(2); }, "level-up");
    auto& playerLevel = *registry.GetView<economy::ui::PlayerLevelView>();
    ExpectInside(town, playerLevel, [&] { playerLevel.Show(); }, "player level");
    auto& storage = *registry.GetView<board::ui::StorageView>();
    ExpectInside(town, storage, [&] { storage.Show(); }, "storage");
    auto& chest = *registry.GetView<economy::ui::ChestRewardClaimView>();
    ExpectInside(town, chest, [&] { chest.Show(economy::chests::PendingChest{}, {}); }, "chest claim");
    auto& help = *registry.GetView<ui::HowToUpgradeView>();
    ExpectInside(town, help, [&] { help.Show(); }, "how to upgrade");

    // And the first step is paid with a finger on the popup's build button, where it is drawn.
    ASSERT_TRUE(town.game.StepUntil([] { return TownGame::Settled(); }, 300));
    const int coins = frame::DataManager::Coin()->Value();
    town.Building(BAKERY).TaskIcon()->OpenBuildingUpgradeView();
    town.game.Step(60);
    town.game.Tap(*TownGame::Popup().gameObject().FindChild("Panel/Build"));
    EXPECT_TRUE(town.game.StepUntil([&] { return frame::DataManager::Coin()->Value() < coins; }, 120));
    // Once the step's flow is over, the camera rests with every task icon out in sight.
    ASSERT_TRUE(town.game.StepUntil([] { return TownGame::Settled(); }, 900));
    EXPECT_EQ(town.IconsOutOfSight({BAKERY, WELL, MARKET}), std::vector<int>{});
    ExpectTheViewInsideTheTown("at rest after the step");
}

INSTANTIATE_TEST_SUITE_P(Town, TownLayout, ::testing::ValuesIn(support::WINDOW_SHAPES), support::CaseName{});

}  // namespace
}  // namespace dunmere::town::testing
