/*
 * Boots the whole game through the harness into its board and compares the board found in the
 * store, cell by cell, with the start layout it was made from.
 */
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

    // Whatever kinds the game can build yet, the saved board keeps every member of every start record
    // (a kind that loads a record writes it back whole, with its own members' defaults added).
    auto layout = data::DefaultGridData::Load(data::DEFAULT_GRID_DATA_FILE);
    auto start = nlohmann::ordered_json::parse(layout->GridData()).get<frame::BoardPlayerData>();
    auto saved = frame::PlayerData::FromJson(game.store().GetString(frame::PrefsConstant::PlayerData));
    // The lines below dereference both the player data and its board data, so the test stops here
    // if either is absent.
    ASSERT_TRUE(saved && saved->gameplayData.boardPlayerData);
    const auto& cells = saved->gameplayData.boardPlayerData->gridData;
    ASSERT_EQ(cells.size(), start.gridData.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].cellId, start.gridData[i].cellId);
        const std::string& was = start.gridData[i].data.itemData;
        const std::string& now = cells[i].data.itemData;
        // An empty start record must be saved empty too, and it is skipped because the parse below
        // needs JSON.
        if (was.empty()) {
            EXPECT_EQ(now, "");
            continue;
        }
        auto before = nlohmann::ordered_json::parse(was);
        auto after = nlohmann::ordered_json::parse(now, nullptr, false);
        // Members the save adds are not looked at. One it dropped is inserted by operator[] as
        // null, which then differs from the start value.
        for (auto& [member, value] : before.items()) EXPECT_EQ(after[member], value) << "cell " << i << " member " << member;
    }
}
