// The boxes of the sample board's level-locked cells, as the player sees them: a lock with the level that
// opens the cell in the place of the cover, and a panel that says when they open; the boxes a merge opens
// keep their cover and their hint.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardManager.hpp"
#include "board/BoardProbe.hpp"
#include "board/items/BoxItem.hpp"
#include "board/ui/InfoPanelViews.hpp"
#include "board/ui/InfoViews.hpp"
#include "engine/GameObject.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "engine/world2d/TextRenderer.hpp"
#include "frame/DataManager.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using namespace dunmere::board;

namespace {

struct LockedBoxCase {
    const char* name;
    CellId cell;
    int opensAt;  // 0: a merge beside it opens the box
    const char* description;
};

class SampleBoardBoxes : public ::testing::TestWithParam<LockedBoxCase> {};

TEST_P(SampleBoardBoxes, ShowALockWithTheirLevelOrTheirCoverAndThePanelSaysHowTheyOpen) {
    const LockedBoxCase& c = GetParam();
    support::GameHarness game;
    ASSERT_TRUE(probe::BootToSampleBoard(game, c.cell));
    Cell& cell = *BoardManager::Instance()->GetCell(c.cell);
    auto* box = dynamic_cast<items::BoxItem*>(cell.baseItem());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->LockedUntilLevel(), c.opensAt);
    const bool locked = c.opensAt > 0;
    EXPECT_EQ(box->levelLockObject->activeInHierarchy(), locked);
    EXPECT_EQ(box->maskSpriteRenderer->gameObject().activeInHierarchy(), !locked) << "the cover of a box a merge opens";
    if (locked) {
        EXPECT_EQ(box->levelLockText->text, std::to_string(c.opensAt));
    }

    game.TapAt(probe::ScreenPointOf(cell));
    game.Step(2);
    ui::BaseInfoView* shown = ui::InfoViews::Instance()->currentActiveInfoView();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->titleText->text(), ui::BoxInfoView::TITLE);
    EXPECT_EQ(shown->descriptionText->text(), c.description);
}

INSTANTIATE_TEST_SUITE_P(
    LevelLockedBox, SampleBoardBoxes,
    ::testing::Values(LockedBoxCase{"TopRowOpensAtFour", {0, 0}, 4, "Opens at level 4"},
                      LockedBoxCase{"MiddleOfTheSecondRowOpensAtTwo", {1, 3}, 2, "Opens at level 2"},
                      LockedBoxCase{"BesideTheLockedOnesAMergeOpens", {1, 0}, 0, ui::BoxInfoView::DESCRIPTION}),
    support::CaseName{});

}  // namespace

namespace {

// Reaching the level on the board lets a merge open the box from then on: its lock gives way to the cover
// at once, and the panel gives the merge hint again.
TEST(LevelLockedBox, ReachingItsLevelOnTheBoardTurnsTheLockBackIntoACover) {
    support::GameHarness game;
    const CellId cellId{1, 3};
    ASSERT_TRUE(probe::BootToSampleBoard(game, cellId));
    Cell& cell = *BoardManager::Instance()->GetCell(cellId);
    auto* box = dynamic_cast<items::BoxItem*>(cell.baseItem());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->levelLockObject->activeInHierarchy());
    frame::DataManager::Level()->SetValue(1);  // the second level, which opens the cell
    game.Step(2);
    EXPECT_EQ(box->LockedUntilLevel(), 0);
    EXPECT_FALSE(box->levelLockObject->activeInHierarchy());
    EXPECT_TRUE(box->maskSpriteRenderer->gameObject().activeInHierarchy());
    game.TapAt(probe::ScreenPointOf(cell));
    game.Step(2);
    EXPECT_EQ(ui::InfoViews::Instance()->currentActiveInfoView()->descriptionText->text(), ui::BoxInfoView::DESCRIPTION);
}

}  // namespace
