// Paying a town step from the upgrade popup: what it takes, what it moves on, and that the town looks the
// same after a restart.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "TownGame.hpp"
#include "platform/FrameCommit.hpp"
#include "SampleTown.hpp"
#include "support/CaseNames.hpp"

namespace dunmere::town::testing {
namespace {

struct PayCase {
    const char* name;
    int building, level, step, coins, bricks;
    // What changes while the popup is open (-1: nothing).
    int coinsWhileOpen, bricksWhileOpen, storedLevelWhileOpen;
    // Afterwards.
    int levelAfter, stepAfter, coinsAfter;
    std::vector<int> runningAfter;
};

class PayingAStep : public ::testing::TestWithParam<PayCase> {};

TEST_P(PayingAStep, TakesItsCostsOnlyWhenEveryOneHoldsAndTheTownComesBackTheSame) {
    const PayCase& c = GetParam();
    support::TempDir data;
    // The player's town as saved before this session.
    ASSERT_TRUE(TownGame::PlayBefore(data.Path(), [&c](TownGame& before) {
        before.SaveRecord({c.building, c.level, c.step});
        frame::DataManager::Coin()->SetValue(c.coins);
        TownGame::SetMaterial(BRICK, c.bricks);
    }));
    std::optional<TownPicture> afterPaying;
    {
        TownGame game(data.Path());
        ASSERT_TRUE(game.EnterTown());
        ASSERT_EQ(game.Picture().shownLook.at(c.building), c.level);
        game.PayThroughPopup(c.building, [&c] {
            if (c.coinsWhileOpen >= 0) frame::DataManager::Coin()->SetValue(c.coinsWhileOpen);
            if (c.bricksWhileOpen >= 0) TownGame::SetMaterial(BRICK, c.bricksWhileOpen);
            if (c.storedLevelWhileOpen >= 0) frame::DataManager::Level()->SetValue(c.storedLevelWhileOpen);
        });
        afterPaying.emplace(game.Picture());
        const BuildingPlayerData* record = game.Building(c.building).PlayerData();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->level, c.levelAfter);
        EXPECT_EQ(record->stepIndex, c.stepAfter);
        EXPECT_EQ(afterPaying->coins, c.coinsAfter);
        EXPECT_EQ(afterPaying->shownLook.at(c.building), c.levelAfter);
        EXPECT_EQ(afterPaying->record.runningTask.at(1), c.runningAfter);
        game.game.Step(2);
    }
    TownGame restarted(data.Path());
    ASSERT_TRUE(restarted.EnterTown());
    EXPECT_EQ(restarted.Picture(), *afterPaying);
}

INSTANTIATE_TEST_SUITE_P(
    Town, PayingAStep,
    ::testing::Values(
        PayCase{"Enough", WELL, 0, 0, 100, 0, -1, -1, -1, 0, 1, 75, {BAKERY, WELL}},
        // The coins ran short after the popup opened: nothing is taken and nothing moves on.
        PayCase{"ShortOfCoins", WELL, 0, 0, 100, 0, 10, -1, -1, 0, 0, 10, {BAKERY, WELL}},
        // The brick went meanwhile: the coins of the same step are not taken either.
        PayCase{"ShortOfAMaterial", BAKERY, 1, 0, 100, 1, -1, 0, -1, 1, 0, 100, {BAKERY, WELL}},
        PayCase{"LastStepOfALevel", BAKERY, 0, 0, 100, 0, -1, -1, -1, 1, 0, 80, {BAKERY, WELL}},
        // The well's last step finishes it: it leaves the running tasks.
        PayCase{"LastLevel", WELL, 0, 1, 100, 1, -1, -1, -1, 1, 0, 75, {BAKERY}},
        // A level-up while paying opens the market row, which runs its first building.
        PayCase{"GroupUnlockByLevel", BAKERY, 0, 0, 100, 0, -1, -1, 2, 1, 0, 80, {BAKERY, WELL, MARKET}}),
    support::CaseName{});

TEST(PayingAStep, ASecondTapOnBuildWhileThePaymentRunsIsIgnored) {
    TownGame game;
    ASSERT_TRUE(game.EnterTown());
    frame::DataManager::Coin()->SetValue(100);
    BaseBuilding& well = game.Building(WELL);
    well.ShowTaskIcon();
    well.TaskIcon()->OpenBuildingUpgradeView();
    game.game.Step(2);
    ui::BuildingUpgradeView& popup = game.Popup();
    popup.OnBuildClick();
    popup.OnBuildClick();
    game.game.StepUntil([] { return TownGame::Settled(); }, 900);
    EXPECT_EQ(well.PlayerData()->stepIndex, 1);
    EXPECT_EQ(frame::DataManager::Coin()->Value(), 75);
}

TEST(PayingAStep, TheStepBarAndButtonFollowTheStepsOfTheLevel) {
    TownGame game;
    ASSERT_TRUE(game.EnterTown());
    frame::DataManager::Coin()->SetValue(500);
    TownGame::SetMaterial(BRICK, 1);
    BaseBuilding& bakery = game.Building(BAKERY);
    // A single-step level bought as land has no bar.
    bakery.ShowTaskIcon();
    bakery.TaskIcon()->OpenBuildingUpgradeView();
    game.game.Step(2);
    EXPECT_EQ(game.Popup().ButtonText(), "Buy Land");
    EXPECT_FALSE(game.Popup().fillbarParent.Get()->activeSelf());
    game.Popup().OnBuildClick();
    game.game.StepUntil([] { return TownGame::Settled(); }, 900);
    // The first of three steps: nothing paid yet.
    bakery.ShowTaskIcon();
    bakery.TaskIcon()->OpenBuildingUpgradeView();
    game.game.Step(2);
    EXPECT_TRUE(game.Popup().fillbarParent.Get()->activeSelf());
    EXPECT_EQ(game.Popup().stepStatsText.Get()->text(), "Step 0/3");
    EXPECT_EQ(game.Popup().ButtonText(), "Complete Step");
    EXPECT_EQ(game.Popup().buildText.Get()->text(), "COMPLETE STEP");
    EXPECT_EQ(game.Popup().buildingLevelStatsText.Get()->text(), "Level 2/3");
    // The cost cells: coins as a number, the brick as held/needed.
    EXPECT_EQ(game.Popup().upgradeCostViews[0].Get()->costText.Get()->text(), "30");
    EXPECT_EQ(game.Popup().upgradeCostViews[1].Get()->costText.Get()->text(), "1/1");
    EXPECT_FALSE(game.Popup().upgradeCostViews[2].Get()->gameObject().activeSelf());
}

TEST(PayingAStep, TheTaskIconsTapOpensThePopupAtTheBuilding) {
    TownGame game;
    ASSERT_TRUE(game.EnterTown());
    BaseBuilding& bakery = game.Building(BAKERY);
    ui::MetaTaskIcon* icon = bakery.TaskIcon();
    ASSERT_TRUE(icon && icon->IsShown());
    game.game.Tap(icon->gameObject());
    game.game.Step(2);
    ASSERT_TRUE(game.Popup().IsActive());
    EXPECT_EQ(game.Popup().Building(), &bakery);
    // The popup closed with its button brings the icons back.
    game.game.StepUntil([] { return frame::EventSystemHelper::IsTouchEnabled(); }, 600);
    game.Popup().OnCloseClick();
    game.game.Step(5);
    EXPECT_TRUE(icon->IsShown());
}

}  // namespace
}  // namespace dunmere::town::testing
