// The designers' tutorials: the shipped file builds every tutorial of both scenes, and a tutorial with
// bad content is left out with an error line naming the file and the tutorial, while the others stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ContentReader.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"
#include "support/ErrorLines.hpp"
#include "tutorial/TutorialContent.hpp"

namespace dunmere::tutorial {
namespace {

// The board size that cells in the content are checked against. The CellOutsideTheBoard row
// expects "9 x 7" in its error line, so it changes along with these.
constexpr int ROWS = 9, COLUMNS = 7;

// Builds the tutorials of one scene from JSON text in a world that lives only for this call. The
// result holds types and no objects, so it stays valid after that world is gone. The text is
// parsed under the name TUTORIALS_FILE, which is how the error lines come to name the file
// although none is opened.
std::vector<TutorialType> Build(const std::string& json, std::string_view scene) {
    engine::World world;
    engine::GameObject* parent = world.PersistentScene().CreateGameObject("Tutorials");
    const auto file = data::ContentReader::Parse(json, TUTORIALS_FILE);
    return BuildTutorials(*parent, file.Root(), scene, ROWS, COLUMNS);
}

TEST(TutorialContent, TheShippedTutorialsAllBuildInTheirScenes) {
    // Declared before the file is opened, so errors from reading it count as well as errors from
    // building.
    support::ErrorLines errors;
    const auto file = data::ContentReader::Open(TUTORIALS_FILE);
    ASSERT_TRUE(file.Ok());
    engine::World world;
    engine::GameObject* parent = world.PersistentScene().CreateGameObject("Tutorials");
    std::vector<TutorialType> board = BuildTutorials(*parent, file.Root(), BOARD_TUTORIALS, ROWS, COLUMNS);
    std::vector<TutorialType> town = BuildTutorials(*parent, file.Root(), TOWN_TUTORIALS, ROWS, COLUMNS);
    // The order within the file is not under test. Sorting puts both lists in the order of the
    // enum, so a new type has to be added to the expected list at its enum position, not at the
    // end.
    std::sort(board.begin(), board.end());
    std::sort(town.begin(), town.end());
    using T = TutorialType;
    EXPECT_EQ(board, (std::vector<T>{T::FirstOrderServe, T::CompleteTask1, T::SourceMerge, T::UseStorage, T::SourceCooldown,
                                     T::FreeBubblePop, T::EnergyChest, T::Balloon1, T::Balloon2, T::CollectMaterial,
                                     T::OpenMaterialChest}));
    EXPECT_EQ(town, (std::vector<T>{T::CompleteTask2, T::FreeEnergy100, T::FreeHeroReward}));
    // Both scenes were built by now, so this one check covers the whole shipped file.
    EXPECT_EQ(errors.Text(), "");
}

// A good tutorial beside the bad one: only the bad one is left out.
const char* GOOD = R"({"type": "CollectMaterial", "scene": "board", "steps": [
    {"kind": "TapTutorialStep", "isFindCellByType": true, "itemType": "MaterialItem",
     "stepDatas": [{"kind": "BoardHighlighterStepData", "isTap": true, "requiredMask": true,
                    "clickAction": {"kind": "OnSecondClickAction"}}]}]})";

// One bad tutorial and the complaint it must cause. The entry is a bare JSON object without a
// trailing comma, since the test adds the comma itself.
struct BadCase {
    const char* name;
    const char* tutorial;  // one entry of "tutorials"
    const char* said;      // part of the error line
};

class BadTutorialContent : public ::testing::TestWithParam<BadCase> {};

// The bad entry stands before the good one, so finding exactly CollectMaterial in the result shows
// both that the bad one was dropped and that building went on after it.
TEST_P(BadTutorialContent, LeavesThatTutorialOutAndNamesFileAndTutorial) {
    const BadCase& c = GetParam();
    support::ErrorLines errors;
    const std::string json = std::string(R"({"tutorials": [)") + c.tutorial + "," + GOOD + "]}";
    EXPECT_EQ(Build(json, BOARD_TUTORIALS), std::vector<TutorialType>{TutorialType::CollectMaterial});
    EXPECT_TRUE(errors.Has(TUTORIALS_FILE)) << errors.Text();
    EXPECT_TRUE(errors.Has(c.said)) << errors.Text();
    EXPECT_TRUE(errors.Has("the tutorial is left out")) << errors.Text();
}

// Each row is meant to fail for its own reason, so the rest of its entry has to stay acceptable.
// OnSecondClickAction, for instance, is a known kind that GOOD uses inside a TapTutorialStep; its
// row puts it in a plain TutorialStep, and only that makes it wrong. In the cell row, [9, 0] is
// the first row index past the board, as nine rows run from 0 to 8.
INSTANTIATE_TEST_SUITE_P(
    Tutorials, BadTutorialContent,
    ::testing::Values(
        BadCase{"UnknownStepKind", R"({"type": "UseStorage", "scene": "board", "steps": [{"kind": "JumpStep"}]})",
                "unknown step kind \"JumpStep\" in tutorial UseStorage"},
        BadCase{"UnknownPieceKind", R"({"type": "UseStorage", "scene": "board", "steps": [{"kind": "TutorialStep",
                 "stepDatas": [{"kind": "Confetti"}]}]})", "unknown step data kind \"Confetti\" in tutorial UseStorage"},
        BadCase{"MissingTargetName", R"({"type": "EnergyChest", "scene": "board", "steps": [{"kind": "TutorialStep",
                 "stepDatas": [{"kind": "UIHighlighterStepData", "target": {"name": "GoldenDoor"}}]}]})",
                "\"GoldenDoor\" that the game does not register in tutorial EnergyChest"},
        BadCase{"CellOutsideTheBoard", R"({"type": "FirstOrderServe", "scene": "board", "steps": [{"kind": "MergeTutorialStep",
                 "firstCell": [9, 0], "secondCell": [0, 0]}]})", "a cell outside the board of 9 x 7 in tutorial FirstOrderServe"},
        BadCase{"UnknownClickAction", R"({"type": "EnergyChest", "scene": "board", "steps": [{"kind": "TutorialStep",
                 "stepDatas": [{"kind": "UIHighlighterStepData", "target": {"name": "RewardStack"},
                                "clickAction": {"kind": "Teleport"}}]}]})", "unknown click action \"Teleport\""},
        BadCase{"TapActionOutsideATapStep", R"({"type": "EnergyChest", "scene": "board", "steps": [{"kind": "TutorialStep",
                 "stepDatas": [{"kind": "UIHighlighterStepData", "target": {"name": "RewardStack"},
                                "clickAction": {"kind": "OnSecondClickAction"}}]}]})", "outside a tap step"},
        BadCase{"UnknownFinder", R"({"type": "EnergyChest", "scene": "board", "steps": [{"kind": "TutorialStep",
                 "stepDatas": [{"kind": "HandTapStepData", "target": {"finder": "FindTheMoon"}}]}]})",
                "unknown finder \"FindTheMoon\""},
        BadCase{"UnknownType", R"({"type": "Juggling", "scene": "board", "steps": [{"kind": "TutorialStep"}]})",
                "unknown tutorial type"},
        BadCase{"NoSteps", R"({"type": "UseStorage", "scene": "board", "steps": []})", "no steps in tutorial UseStorage"}),
    [](const auto& info) { return std::string(info.param.name); });

// The suite above shows that GOOD builds for the board, so an empty list here comes from the scene
// and not from its content.
TEST(TutorialContent, ATutorialOfTheOtherSceneIsNotBuiltHere) {
    const std::string json = std::string(R"({"tutorials": [)") + GOOD + "]}";
    EXPECT_EQ(Build(json, TOWN_TUTORIALS), std::vector<TutorialType>{});
}

}  // namespace
}  // namespace dunmere::tutorial
