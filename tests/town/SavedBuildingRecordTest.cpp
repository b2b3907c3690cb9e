// A saved building record that does not fit its building's content (damaged, or saved against content that
// has since lost levels or steps) is brought inside it when the town loads, and the building stays payable.
#include <gtest/gtest.h>

#include <vector>

#include "SampleTown.hpp"
#include "TownGame.hpp"
#include "support/CaseNames.hpp"
#include "support/ErrorLines.hpp"

namespace dunmere::town::testing {
namespace {

constexpr int INN = 4;

struct SavedRecordCase {
    const char* name;
    int building, level, step;
    int storedPlayerLevel;  // the market row opens at stored level 2
    // As the town loads it.
    int levelLoaded, stepLoaded;
    std::vector<int> runningLoaded;
    // After the player pays the building's step from its task icon (-1: nothing to pay).
    int levelPaid, stepPaid;
};

class ASavedBuildingRecord : public ::testing::TestWithParam<SavedRecordCase> {};

TEST_P(ASavedBuildingRecord, IsBroughtInsideItsContentAndTheBuildingStaysPayable) {
    const SavedRecordCase& c = GetParam();
    support::TempDir data;
    ASSERT_TRUE(TownGame::PlayBefore(data.Path(), [&c](TownGame& before) {
        // A level-up opens its groups, whose records are made then; the case's record is written over them.
        if (c.storedPlayerLevel > 0) frame::DataManager::Level()->SetValue(c.storedPlayerLevel);
        before.game.Step(2);
        before.SaveRecord({c.building, c.level, c.step});
        frame::DataManager::Coin()->SetValue(500);
        TownGame::SetMaterial(BRICK, 5);
    }));
    support::ErrorLines errors;
    TownGame game(data.Path());
    ASSERT_TRUE(game.EnterTown());
    BaseBuilding& building = game.Building(c.building);
    const BuildingPlayerData* record = building.PlayerData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->level, c.levelLoaded);
    EXPECT_EQ(record->stepIndex, c.stepLoaded);
    EXPECT_EQ(game.Picture().shownLook.at(c.building), c.levelLoaded);
    EXPECT_EQ(game.Areas().playerData.runningTask.at(1), c.runningLoaded);
    EXPECT_TRUE(errors.Has("town record: building " + std::to_string(c.building) + " of area 1")) << errors.Text();
    // Saved as corrected, so the town goes on from there after a restart.
    const platform::Json& saved =
        frame::DataManager::AreasPlayerData()->value().at("areaDatas").at("1").at("buildingDatas").at(std::to_string(c.building));
    EXPECT_EQ(saved.value("level", -99), c.levelLoaded);
    EXPECT_EQ(saved.value("stepIndex", -99), c.stepLoaded);
    if (c.levelPaid < 0) return;

    // The player pays it as any other: from its task icon, in a popup that shows this building.
    ui::MetaTaskIcon* icon = building.TaskIcon();
    ASSERT_TRUE(icon && icon->IsShown());
    game.game.Tap(icon->gameObject());
    ASSERT_TRUE(game.game.StepUntil([] { return frame::EventSystemHelper::IsTouchEnabled(); }, 600));
    ASSERT_TRUE(TownGame::Popup().IsActive());
    EXPECT_EQ(TownGame::Popup().Building(), &building);
    game.game.Tap(*TownGame::Popup().BuildButton());
    ASSERT_TRUE(game.game.StepUntil([] { return TownGame::Settled(); }, 900));
    record = building.PlayerData();
    EXPECT_EQ(record->level, c.levelPaid);
    EXPECT_EQ(record->stepIndex, c.stepPaid);
    EXPECT_EQ(game.Picture().shownLook.at(c.building), c.levelPaid);
    // On to its next step, with its icon over it.
    ASSERT_NE(building.TaskIcon(), nullptr);
    EXPECT_TRUE(building.TaskIcon()->IsShown());
}

// The bakery has levels of 1 and 3 steps and its finished look; the well 2 steps and its finished look; the
// market and the inn, a sequential row, 1 and 2 steps each.
INSTANTIATE_TEST_SUITE_P(
    Town, ASavedBuildingRecord,
    ::testing::Values(
        SavedRecordCase{"NegativeLevel", BAKERY, -2, 0, 0, 0, 0, {BAKERY, WELL}, 1, 0},
        SavedRecordCase{"NegativeStep", WELL, 0, -3, 0, 0, 0, {BAKERY, WELL}, 0, 1},
        SavedRecordCase{"LevelPastTheFinishedLook", BAKERY, 7, 3, 0, 2, 0, {WELL}, -1, -1},
        // Downloaded content whose level lost steps: the level counts as done.
        SavedRecordCase{"StepPastItsLevel", BAKERY, 0, 1, 0, 1, 0, {BAKERY, WELL}, 1, 1},
        SavedRecordCase{"StepPastTheLastLevelWithSteps", WELL, 0, 5, 0, 1, 0, {BAKERY}, -1, -1},
        SavedRecordCase{"StepOnTheFinishedLook", WELL, 1, 2, 0, 1, 0, {BAKERY}, -1, -1},
        // Finished by the correction, the market hands the row on to the inn as its paid last step would.
        SavedRecordCase{"StepPastTheEndOfASequentialRow", MARKET, 1, 9, 2, 2, 0, {BAKERY, WELL, INN}, -1, -1}),
    support::CaseName{});

TEST(UpgradePopupContent, ABuildingWithoutAStepToPayOpensNoPopupOverAnotherBuildingsContent) {
    TownGame game;
    ASSERT_TRUE(game.EnterTown());
    frame::DataManager::Coin()->SetValue(500);
    BaseBuilding& well = game.Building(WELL);
    BaseBuilding& bakery = game.Building(BAKERY);
    // The well's popup was the last one shown.
    well.ShowTaskIcon();
    well.TaskIcon()->OpenBuildingUpgradeView();
    game.game.Step(2);
    ASSERT_EQ(TownGame::Popup().Building(), &well);
    TownGame::Popup().OnCloseClick();
    ASSERT_TRUE(game.game.StepUntil([] { return TownGame::Settled(); }, 900));

    // The bakery's record points past its level's steps (as after content changed under a running game).
    bakery.PlayerData()->stepIndex = 9;
    bakery.ShowTaskIcon();
    bakery.TaskIcon()->OpenBuildingUpgradeView();
    TownGame::Popup().Show(&static_cast<NormalUpgrade*>(bakery.CurrentUpgrade())->upgradeStepsData, &bakery, [] { return true; }, {});
    game.game.Step(5);
    EXPECT_FALSE(TownGame::Popup().IsActive());
    EXPECT_TRUE(frame::ui::BaseView::openView().empty());
    // The town keeps its icons.
    EXPECT_TRUE(well.TaskIcon()->IsShown());
}

// A town record with a member that does not read keeps its default, which the town saves at once; the
// stored text is kept aside first, as the rest of the player record's is.
TEST(ATownRecordThatDoesNotRead, IsKeptAsideBeforeTheTownSavesOverIt) {
    support::TempDir data;
    ASSERT_TRUE(TownGame::PlayBefore(data.Path(), [](TownGame&) {
        frame::DataManager::AreasPlayerData().Change([](auto& town) { (*town)["runningTask"] = "broken"; });
        frame::DataManager::Instance()->SavePlayerData();
    }));
    support::ErrorLines errors;
    TownGame game(data.Path());
    ASSERT_TRUE(game.EnterTown());
    EXPECT_TRUE(errors.Has("town record: runningTask")) << errors.Text();
    EXPECT_TRUE(errors.Has("DunmerePlayerData_Corrupt_1")) << errors.Text();
    EXPECT_NE(game.game.store().GetString("DunmerePlayerData_Corrupt_1").find(R"("runningTask":"broken")"), std::string::npos);
}

}  // namespace
}  // namespace dunmere::town::testing
