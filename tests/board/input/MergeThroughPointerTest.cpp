/*
 * Plays merges on the sample board of the whole game, from pointer input through to cells, save,
 * task events and sound. Each test boots the game, drags an item from cell (5, 1) and then lets
 * go, switches input off or adds a second finger. The drag helper leaves pointer 0 pressed, so a
 * test decides itself what happens before the release. Fed pointer events are followed by a step,
 * in which the game handles them.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "board/BoardManager.hpp"
#include "board/ItemFactory.hpp"
#include "board/ItemObject.hpp"
#include "board/TestItems.hpp"
#include "engine/Camera.hpp"
#include "engine/Input.hpp"
#include "engine/Transform.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/GameplayLoader.hpp"
#include "frame/PlayerData.hpp"
#include "frame/util/Constants.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "orders/TaskEngine.hpp"
#include "support/GameHarness.hpp"
#include "board/BoardProbe.hpp"

using namespace dunmere;
using namespace dunmere::board;

namespace {

using probe::BootToSampleBoard;
using probe::DragTo;
using probe::SavedRecord;
using probe::ScreenPointOf;

}  // namespace

TEST(MergeThroughPointer, DraggingWheatOntoWheatMakesTheNextTierThereSavedAndAnnounced) {
    const CellId FROM{5, 1}, TO{5, 5};
    constexpr ItemId WHEAT{16, 1}, FLOUR{16, 2};
    support::GameHarness game;
    ASSERT_TRUE(BootToSampleBoard(game, FROM));
    std::vector<ItemId> merges;
    // The listener is registered before the drag so that it hears the merge. The cast keeps merge
    // data and skips any other trigger data.
    orders::TaskEngine::Instance()->RegisterAction(orders::TaskId::MergeItem, nullptr, "test", [&](const orders::BaseTaskTriggerData& data) {
        if (auto* merge = dynamic_cast<const orders::MergeTaskTriggerData*>(&data)) merges.push_back(merge->itemId);
    });
    Cell& from = *BoardManager::Instance()->GetCell(FROM);
    Cell& to = *BoardManager::Instance()->GetCell(TO);
    ASSERT_EQ(from.baseItem()->itemId(), WHEAT);
    ASSERT_EQ(to.baseItem()->itemId(), WHEAT);
    // Sounds already played while booting are left out by searching from this index on.
    const size_t soundsBefore = game.audio().played.size();

    const engine::Vec2 a = ScreenPointOf(from), b = ScreenPointOf(to);
    DragTo(game, a, b);
    engine::Input::FeedPointerUp(0, b);
    game.Step();

    EXPECT_TRUE(from.IsEmpty());
    ASSERT_NE(to.baseItem(), nullptr);
    EXPECT_EQ(to.baseItem()->itemId(), FLOUR);
    EXPECT_EQ(to.baseItem()->transform().position(), to.transform().position());
    EXPECT_EQ(SavedRecord(game, FROM), "");
    // The save must follow both cells in the same step: the source loses its record and the
    // target's record matches the new item's own text.
    EXPECT_EQ(SavedRecord(game, TO), to.baseItem()->baseItemPlayerData()->ToText());
    EXPECT_NE(SavedRecord(game, TO).find(R"("tier":2)"), std::string::npos);
    // Comparing the whole list proves that one event came, and that it carries the id of the
    // result, {16, 2}, not that of the merged wheat.
    EXPECT_EQ(merges, std::vector<ItemId>{FLOUR});
    const auto& played = game.audio().played;
    EXPECT_TRUE(std::any_of(played.begin() + long(soundsBefore), played.end(),
                            [](const auto& p) { return p.eventName == "event:/SFX/MergeTier_1"; }));
}

TEST(MergeThroughPointer, InputSwitchedOffMidDragBringsTheItemBackToItsCell) {
    const CellId FROM{5, 1}, OVER{6, 5};
    support::GameHarness game;
    ASSERT_TRUE(BootToSampleBoard(game, FROM));
    Cell& from = *BoardManager::Instance()->GetCell(FROM);
    BaseItem* item = from.baseItem();
    DragTo(game, ScreenPointOf(from), ScreenPointOf(*BoardManager::Instance()->GetCell(OVER)));
    // Without this check the test would pass even if the drag had never moved the item, as it ends
    // with the item at rest in its cell.
    ASSERT_NE(item->transform().position(), from.transform().position());

    // As a view does when it opens over the board.
    frame::EventSystemHelper::DisableInput();
    // Frames run while input is off, so a return that waits a moment can happen before touches
    // count again.
    game.Step(30);
    frame::EventSystemHelper::EnableInput();
    // The finger comes up after input is back on, and this late release must not disturb the
    // returned item.
    engine::Input::FeedPointerUp(0, ScreenPointOf(from));
    game.Step(30);

    EXPECT_EQ(from.baseItem(), item);
    EXPECT_EQ(item->transform().position(), from.transform().position());
}

TEST(MergeThroughPointer, ASecondFingerDuringADragChangesNothing) {
    const CellId FROM{5, 1}, TO{5, 5}, OTHER{7, 1};
    support::GameHarness game;
    ASSERT_TRUE(BootToSampleBoard(game, FROM));
    Cell& from = *BoardManager::Instance()->GetCell(FROM);
    Cell& to = *BoardManager::Instance()->GetCell(TO);
    Cell& other = *BoardManager::Instance()->GetCell(OTHER);
    BaseItem* otherItem = other.baseItem();
    ASSERT_NE(otherItem, nullptr);

    DragTo(game, ScreenPointOf(from), ScreenPointOf(to));
    // Pointer 1 presses another item while pointer 0 still holds the wheat. Its press and release
    // get a frame each, so the game sees a full tap rather than two events in one frame.
    engine::Input::FeedPointerDown(1, ScreenPointOf(other));
    game.Step();
    engine::Input::FeedPointerUp(1, ScreenPointOf(other));
    game.Step();
    engine::Input::FeedPointerUp(0, ScreenPointOf(to));
    game.Step();

    EXPECT_TRUE(from.IsEmpty());
    ASSERT_NE(to.baseItem(), nullptr);
    // Tier 2 in the target shows that the first finger's drag survived the tap and merged on its
    // own release.
    EXPECT_EQ(to.baseItem()->itemId(), (ItemId{16, 2}));
    EXPECT_EQ(other.baseItem(), otherItem);
    EXPECT_EQ(otherItem->transform().position(), other.transform().position());
}
