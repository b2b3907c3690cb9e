/*
 * Runs the tapped source in the whole game, from boot through real screen taps to the saved board.
 * The test notes the energy, the charges and the cell where the item should land, taps the crate
 * twice, and then compares the live board and the save with those notes.
 */
#include <gtest/gtest.h>

#include "board/BoardManager.hpp"
#include "board/sources/SimpleSourceItem.hpp"
#include "economy/currency/CurrencyTimeBaseEnergy.hpp"
#include "engine/Camera.hpp"
#include "engine/Transform.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/DataManager.hpp"
#include "frame/PlayerData.hpp"
#include "frame/util/Constants.hpp"
#include "support/GameHarness.hpp"
#include "board/BoardProbe.hpp"

using namespace dunmere;
using namespace dunmere::board;

namespace {

using probe::ScreenPointOf;
using probe::SavedRecord;

}  // namespace

TEST(TapSourceOnBoard, TheSecondTapOnTheFarmCrateSpendsEnergyAndPlacesItsItemBesideIt) {
    const CellId CRATE_CELL{4, 2};
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    // Booting does not guarantee that the crate is on its cell yet, so the test waits for the item
    // itself.
    ASSERT_TRUE(game.StepUntil([&] {
        auto* board = BoardManager::Instance();
        return board && board->GetCell(CRATE_CELL) && board->GetCell(CRATE_CELL)->baseItem();
    }));
    game.Step(30);
    auto* board = BoardManager::Instance();
    auto* crate = dynamic_cast<sources::SimpleSourceItem*>(board->GetCell(CRATE_CELL)->baseItem());
    ASSERT_NE(crate, nullptr);
    // The target must be found before the tap; afterwards that cell is occupied and the same
    // search would give another one.
    Cell* target = board->TryToGetSpiralEmptyCell(CRATE_CELL);
    ASSERT_NE(target, nullptr);
    const int energy = frame::DataManager::Energy()->Value();
    const int charges = crate->record()->itemSpawnRemain;

    const engine::Vec2 at = ScreenPointOf(*board->GetCell(CRATE_CELL));
    game.TapAt(at);
    game.Step(20);
    EXPECT_TRUE(target->IsEmpty());  // the first tap only selects
    game.TapAt(at);
    // The frames give the item time to reach its cell, since its position is compared exactly
    // below.
    game.Step(120);

    EXPECT_EQ(frame::DataManager::Energy()->Value(), energy - 1);
    ASSERT_FALSE(target->IsEmpty());
    EXPECT_EQ(target->baseItem()->transform().position(), target->transform().position());
    EXPECT_EQ(SavedRecord(game, target->cellId), target->baseItem()->baseItemPlayerData()->ToText());
    // Parsing the saved text into a fresh record checks what was stored, independently of the live
    // crate.
    sources::SimpleSourcePlayerData saved;
    ASSERT_TRUE(saved.FromText(SavedRecord(game, CRATE_CELL)));
    EXPECT_EQ(saved.itemSpawnRemain, charges - 1);
    EXPECT_GT(saved.lastRefillItemTime, platform::DateTime{});  // the refill has started
}
