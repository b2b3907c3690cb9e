// The first tutorial on the board, played through the real pointer input: the merge on the lit pair, the
// serve through the lit serve button, and a kill and restart in the middle (the serve step does not save,
// so the game resumes at it with the board as the merge left it).
#include <gtest/gtest.h>

#include "board/BaseItem.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardProbe.hpp"
#include "board/Cell.hpp"
#include "engine/Input.hpp"
#include "frame/DataManager.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"
#include "tutorial/BoardTutorialSteps.hpp"
#include "tutorial/Tutorial.hpp"
#include "tutorial/TutorialManager.hpp"
#include "tutorial/TutorialView.hpp"

namespace dunmere::tutorial {
namespace {

using board::CellId;
using board::probe::ScreenPointOf;

const CellId WHEAT_A{5, 1}, WHEAT_B{5, 5};  // the start board's two wheats
const CellId FARM_CRATE{4, 2};              // a source: a tap on it would spend energy
const board::ItemId FLOUR{16, 2};

support::GameHarness::Options Options(const std::filesystem::path& dir) {
    return {.dataDir = dir, .tutorials = {TutorialType::FirstOrderServe}};
}

TutorialManager& Tutorials() { return *TutorialManager::Instance(); }
TutorialView& View() { return *TutorialView::Current(); }
board::Cell& CellAt(CellId id) { return *board::BoardManager::Instance()->GetCell(id); }

int StepIndex() { return Tutorials().TryToGetTutorialPlayerData(TutorialType::FirstOrderServe)->lastRunningStep; }

bool Lit(HighlighterType type) {
    engine::Rect r;
    return View().HighlighterScreenRect(type, r);
}

engine::Vec2 HoleCentre(HighlighterType type) {
    engine::Rect r;
    View().HighlighterScreenRect(type, r);
    return r.Center();
}

void Drag(support::GameHarness& game, engine::Vec2 from, engine::Vec2 to) {
    board::probe::DragTo(game, from, to);
    engine::Input::FeedPointerUp(0, to);
    game.Step(5);
}

TEST(FirstOrderServe, LeadsThroughTheMergeAndTheServeAndResumesAtTheStepThatDidNotSave) {
    support::TempDir dir;
    int coinsBefore = 0;
    {
        support::GameHarness game(Options(dir.Path()));
        ASSERT_TRUE(board::probe::BootToSampleBoard(game, WHEAT_A));
        ASSERT_TRUE(Tutorials().IsTutorialRunning(TutorialType::FirstOrderServe));
        ASSERT_TRUE(game.StepUntil([] { return Lit(HighlighterType::BoardHighlighter); }, 120));
        EXPECT_TRUE(Lit(HighlighterType::FakeHighlighter)) << "both cells of the merge are lit";
        EXPECT_TRUE(View().IsBlackBackgroundOn());
        EXPECT_TRUE(View().IsInputBlockerOn());
        game.Step(30);

        // Outside the highlight nothing answers: a tap on a source makes nothing.
        const int energy = frame::DataManager::Energy()->Value();
        game.TapAt(ScreenPointOf(CellAt(FARM_CRATE)));
        game.TapAt(ScreenPointOf(CellAt(FARM_CRATE)));
        EXPECT_EQ(frame::DataManager::Energy()->Value(), energy);
        // A drag that misses the partner changes nothing and keeps the step.
        Drag(game, ScreenPointOf(CellAt(WHEAT_A)), ScreenPointOf(CellAt(WHEAT_A)) + engine::Vec2{0, 30});
        EXPECT_EQ(StepIndex(), 0);
        EXPECT_FALSE(CellAt(WHEAT_A).IsEmpty());

        Drag(game, ScreenPointOf(CellAt(WHEAT_A)), ScreenPointOf(CellAt(WHEAT_B)));
        EXPECT_TRUE(CellAt(WHEAT_A).IsEmpty());
        ASSERT_NE(CellAt(WHEAT_B).baseItem(), nullptr);
        EXPECT_EQ(CellAt(WHEAT_B).baseItem()->itemId(), FLOUR);
        EXPECT_EQ(StepIndex(), 1);

        ASSERT_TRUE(game.StepUntil([] { return Lit(HighlighterType::UIHighlighter); }, 120));
        EXPECT_FALSE(Lit(HighlighterType::BoardHighlighter));
        coinsBefore = frame::DataManager::Coin()->Value();
        game.TapAt(HoleCentre(HighlighterType::UIHighlighter));
        game.Step(60);
        EXPECT_GT(frame::DataManager::Coin()->Value(), coinsBefore) << "served through the lit button";
        EXPECT_EQ(StepIndex(), 2);
    }  // killed before the closing step saves: the serve happened in a step that does not save

    {
        support::GameHarness game(Options(dir.Path()));
        ASSERT_TRUE(game.BootToBoard());
        game.Step(30);
        ASSERT_TRUE(Tutorials().IsTutorialRunning(TutorialType::FirstOrderServe));
        EXPECT_EQ(StepIndex(), 1) << "back at the serve, the last step saved pointing there";
        EXPECT_EQ(frame::DataManager::Coin()->Value(), coinsBefore);
        EXPECT_TRUE(CellAt(WHEAT_A).IsEmpty()) << "the board as the merge left it";
        ASSERT_NE(CellAt(WHEAT_B).baseItem(), nullptr);
        EXPECT_EQ(CellAt(WHEAT_B).baseItem()->itemId(), FLOUR);

        ASSERT_TRUE(game.StepUntil([] { return Lit(HighlighterType::UIHighlighter); }, 120));
        game.TapAt(HoleCentre(HighlighterType::UIHighlighter));
        EXPECT_TRUE(game.StepUntil([] { return !Tutorials().IsTutorialRunning(); }, 600));
        EXPECT_TRUE(Tutorials().IsTutorialComplete(TutorialType::FirstOrderServe));
        EXPECT_GT(frame::DataManager::Coin()->Value(), coinsBefore);
        EXPECT_FALSE(View().IsInputBlockerOn());
        EXPECT_FALSE(View().IsBlackBackgroundOn());
        game.Step(2);
    }

    {  // a completed tutorial never runs again
        support::GameHarness game(Options(dir.Path()));
        ASSERT_TRUE(game.BootToBoard());
        game.Step(60);
        EXPECT_FALSE(Tutorials().IsTutorialRunning());
        EXPECT_TRUE(Tutorials().IsTutorialComplete(TutorialType::FirstOrderServe));
    }
}

}  // namespace
}  // namespace dunmere::tutorial
