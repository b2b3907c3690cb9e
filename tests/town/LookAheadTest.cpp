// What the town tells the board and the orders about its coming steps, for a few running-task lists of the
// sample area (bakery 1, well 2, market 3, inn 4, keep 5).
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "TownGame.hpp"
#include "support/CaseNames.hpp"
#include "SampleTown.hpp"

namespace dunmere::town::testing {
namespace {

struct LookCase {
    const char* name;
    std::map<int, std::vector<int>> running;
    std::vector<BuildingPlayerData> records;
    int coinsOfNextThree;
    std::vector<RequiredMaterialData> materialsOfNextThree, runningMaterials;
    bool nextFound;
    std::vector<RequiredMaterialData> next;
};

class LookAhead : public ::testing::TestWithParam<LookCase> {
protected:
    static void SetUpTestSuite() {
        game_ = new TownGame();
        ASSERT_TRUE(game_->EnterTown());
    }
    static void TearDownTestSuite() {
        delete game_;
        game_ = nullptr;
    }
    static TownGame* game_;
};
TownGame* LookAhead::game_ = nullptr;

TEST_P(LookAhead, FollowsTheRunningTasksAndTheStepsAfterThem) {
    const LookCase& c = GetParam();
    AreaManager& areas = game_->Areas();
    areas.playerData.runningTask.clear();
    for (const auto& [area, ids] : c.running) areas.playerData.runningTask[area] = ids;
    for (const BuildingPlayerData& r : c.records) areas.playerData.areaDatas[1].buildingDatas[r.buildingId] = r;

    EXPECT_EQ(areas.GetNextFewTasksCoinsRequired(3), c.coinsOfNextThree);
    EXPECT_EQ(areas.GetNextFewTasksMaterialsRequired(3), c.materialsOfNextThree);
    EXPECT_EQ(areas.GetRunningTaskRequiredMaterials(), c.runningMaterials);
    EXPECT_EQ(areas.IsNextTasksRequiredMaterials(), c.nextFound);
    EXPECT_EQ(areas.GetNextTasksRequiredMaterials(), c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Town, LookAhead,
    ::testing::Values(
        LookCase{"NoRunningTask", {}, {}, 0, {}, {}, false, {}},
        LookCase{"AnEmptyListRunsNothing", {{1, {}}}, {}, 0, {}, {}, false, {}},
        // Bakery 20, then its next level's 30 and 40; the next material beyond is the market's wood.
        LookCase{"NewPlayer", {{1, {1, 2}}}, {{1, 0, 0}, {2, 0, 0}}, 90, {{BRICK, 1}, {WOOD, 1}},
                 {{BRICK, 1}, {WOOD, 1}, {WINDOW, 1}, {BRICK, 1}}, true, {{WOOD, 2}}},
        // The well's last step (35), then the market from its first step (80, 90).
        LookCase{"TheLastStepOfTheWell", {{1, {2}}}, {{2, 0, 1}}, 205, {{BRICK, 1}, {WOOD, 2}}, {{BRICK, 1}}, true,
                 {{WOOD, 2}}},
        // The walk after [3, 1] starts at building 2; equal materials merge in the sum, not in the running list.
        LookCase{"AListOutOfOrder", {{1, {3, 1}}}, {{3, 1, 1}, {1, 1, 2}}, 185, {{WINDOW, 3}}, {{WINDOW, 2}, {WINDOW, 1}},
                 true, {{BRICK, 1}}},
        // Beyond the keep the area ends and no other area is loaded.
        LookCase{"TheWalkEndsWithTheArea", {{1, {5}}}, {{5, 0, 1}}, 240, {{WOOD, 4}}, {{WOOD, 4}}, false, {}}),
    support::CaseName{});

}  // namespace
}  // namespace dunmere::town::testing
