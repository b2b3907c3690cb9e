#include <gtest/gtest.h>

#include "board/BoardManager.hpp"
#include "data/DefaultGridData.hpp"
#include "frame/PlayerData.hpp"
#include "frame/util/Constants.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;

TEST(BoardScene, TheGameEntersTheSampleBoardAndKeepsEveryStartRecord) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    ASSERT_TRUE(game.StepUntil([] { return board::BoardManager::Instance() != nullptr; }));
    game.Step(2);
    auto* board = board::BoardManager::Instance();
    EXPECT_EQ(board->Cells().size(), 63u);
    EXPECT_TRUE(board->GetCell({0, 0})->canUnlockByLevel);

    // Whatever kinds the game can build yet, the saved board holds every cell of the start layout as it is.
    auto layout = data::DefaultGridData::Load(data::DEFAULT_GRID_DATA_FILE);
    auto start = nlohmann::ordered_json::parse(layout->GridData()).get<frame::BoardPlayerData>();
    auto saved = frame::PlayerData::FromJson(game.store().GetString(frame::PrefsConstant::PlayerData));
    ASSERT_TRUE(saved && saved->gameplayData.boardPlayerData);
    EXPECT_EQ(saved->gameplayData.boardPlayerData->gridData, start.gridData);
}
