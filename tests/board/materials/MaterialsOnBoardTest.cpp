/*
 * Plays the booted game through taps on screen points and checks what collecting a brick and
 * opening a crate do to the board, and for the brick also to the saved stock. Frames are stepped
 * by hand, so the number of steps decides how far an animation has got when a check runs.
 */
#include <gtest/gtest.h>

#include "board/BoardManager.hpp"
#include "board/BoardProbe.hpp"
#include "board/materials/MaterialBalanceManager.hpp"
#include "board/materials/MaterialChestItem.hpp"
#include "economy/ui/MaterialItemAnimation.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/DataManager.hpp"
#include "frame/PlayerData.hpp"
#include "frame/util/Constants.hpp"
#include "platform/FrameCommit.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using namespace dunmere::board;

namespace {

// Commits the frame before reading, so the figure comes from the store and not from live state.
// Returns -1 when the save can't be read, which keeps that case apart from 0, an id without an
// entry.
int SavedStock(support::GameHarness& game, int materialId) {
    platform::FrameCommit::Run();
    auto saved = frame::PlayerData::FromJson(game.store().GetString(frame::PrefsConstant::PlayerData));
    if (!saved) return -1;
    return materials::MaterialsPlayerData::FromJson(*saved->materialsPlayerData)
        .materialsData.Find(materialId)
        .value_or(0);
}

}  // namespace

// The new board's Brick is collected by the player's two taps: the stock is saved before its picture
// has flown to the storage button, and it survives a restart.
TEST(MaterialsOnBoard, TheSampleBrickIsCollectedIntoTheSavedStock) {
    const CellId BRICK_CELL{8, 1};
    support::TempDir dir;
    {
        support::GameHarness game({.dataDir = dir.Path()});
        ASSERT_TRUE(probe::BootToSampleBoard(game, BRICK_CELL));
        auto* board = BoardManager::Instance();
        ASSERT_EQ(board->GetCell(BRICK_CELL)->baseItem()->itemType(), ItemType::MaterialItem);
        const engine::Vec2 at = probe::ScreenPointOf(*board->GetCell(BRICK_CELL));

        game.TapAt(at);
        game.Step(20);
        game.TapAt(at);
        // Two frames are enough for the collecting and the save but not for the flight, so the
        // picture is still in the air below; the 120 frames further down let it land.
        game.Step(2);

        EXPECT_TRUE(board->GetCell(BRICK_CELL)->IsEmpty());
        EXPECT_EQ(SavedStock(game, 201), 1);
        EXPECT_EQ(probe::SavedRecord(game, BRICK_CELL), "");
        auto* vfx = frame::ui::MainUIManager::Instance()->GetView<economy::ui::VFXViewRevamp>();
        ASSERT_TRUE(vfx && vfx->MaterialItemAnimation());
        EXPECT_EQ(vfx->MaterialItemAnimation()->FlyersInAir(), 1u);
        game.Step(120);
        EXPECT_EQ(vfx->MaterialItemAnimation()->FlyersInAir(), 0u);
    }
    // The first harness is gone by here, while the directory outlives both. The boot is given the
    // crate's cell because the brick's own is now empty.
    support::GameHarness restarted({.dataDir = dir.Path()});
    ASSERT_TRUE(probe::BootToSampleBoard(restarted, CellId{6, 5}));
    EXPECT_EQ(frame::DataManager::GetMaterialValue(201), 1);
}

// The sample Material Crate gives its first material beside it on the second tap.
TEST(MaterialsOnBoard, TheSampleCrateGivesAMaterialBesideIt) {
    const CellId CRATE_CELL{6, 5};
    support::GameHarness game;
    ASSERT_TRUE(probe::BootToSampleBoard(game, CRATE_CELL));
    auto* board = BoardManager::Instance();
    auto* crate = dynamic_cast<materials::MaterialChestItem*>(board->GetCell(CRATE_CELL)->baseItem());
    ASSERT_NE(crate, nullptr);
    // Asked for before the taps: once the material lands, this cell is no longer empty and the
    // same search would yield another.
    Cell* target = board->TryToGetSpiralEmptyCell(CRATE_CELL);
    ASSERT_NE(target, nullptr);
    const engine::Vec2 at = probe::ScreenPointOf(*board->GetCell(CRATE_CELL));

    game.TapAt(at);
    game.Step(20);
    game.TapAt(at);
    game.Step(90);

    ASSERT_FALSE(target->IsEmpty());
    EXPECT_EQ(target->baseItem()->itemType(), ItemType::MaterialItem);
    // One of three has been given. With two left the crate is still on the board, so the pointer
    // taken before the taps holds.
    EXPECT_EQ(crate->record()->remaningToSpawn.size(), 2u);
}
