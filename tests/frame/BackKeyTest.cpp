/*
 * Sends one back-key press to a booted game in a chosen situation and checks the single thing that
 * changes. The fixture's harness boots to the board, then each table row may walk to the town,
 * start a tutorial, hold back the first task tutorial, show the transition or stack popups. The
 * set-up must be finished before the press, because the game state is sampled just ahead of it.
 * After thirty steps the result is folded into one outcome, so a row that expects nothing also
 * fails if the board was left or the quit view opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/GameManager.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/ui/GameQuitView.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/NoInternetView.hpp"
#include "frame/ui/TransitionView.hpp"
#include "support/GameHarness.hpp"
#include "tutorial/TutorialManager.hpp"
#include "support/Tutorials.hpp"

using namespace dunmere;
using frame::GameState;
using frame::ui::BaseView;

namespace {

enum class Place { Board, Town };
enum class Top { None, Closable, Unclosable, ClosableUnderUnclosable, NoInternet };
enum class Outcome { Nothing, TopClosed, LeftBoard, QuitOffered };

// The defaults describe the ordinary case: no tutorial running, the first task tutorial done and
// no transition. The table passes its values by position, so a new field in the middle would shift
// the existing rows.
struct Row {
    const char* what;
    Place place;
    Top top;
    bool tutorialRunning = false;
    bool firstTaskDone = true;
    bool transitionOnScreen = false;
    Outcome expected = Outcome::Nothing;
};

class BackKey : public ::testing::TestWithParam<Row> {
protected:
    // The object stays inactive until the view is set up, so that the back-button flag is in place
    // before the popup is shown. Popups shown later lie on top, which is why the two-popup case
    // creates the lower one first.
    BaseView& Popup(const std::string& name, bool closable) {
        auto* g = game.world().PersistentScene().CreateGameObject(name);
        g->SetActive(false);
        auto& v = g->AddComponent<BaseView>();
        v.enableBackButton = closable;
        v.Init();
        v.Show();
        return v;
    }
    support::GameHarness game;
};

TEST_P(BackKey, ActsOnTheTopViewOrThePlace) {
    const Row& row = GetParam();
    ASSERT_TRUE(game.BootToBoard());
    auto& gm = *frame::GameManager::Instance();
    auto& global = *frame::ui::GlobalUIManager::Instance();
    if (row.place == Place::Town) {
        ASSERT_TRUE(game.WalkToTown());
    }
    // The tutorial has to be really running before the key is pressed. The row that uses this also
    // has a closable popup, which would close without the tutorial, so it proves that the tutorial
    // blocks the key.
    if (row.tutorialRunning) {
        support::CountTutorialIncomplete(tutorial::TutorialType::FreeDailyDeal);
        support::AddWaitingTutorial(game.world().PersistentScene(), tutorial::TutorialType::FreeDailyDeal);
        game.Step();
        tutorial::TutorialManager::Instance()->StartTutorial(tutorial::TutorialType::FreeDailyDeal);
        ASSERT_TRUE(tutorial::TutorialManager::Instance()->IsTutorialRunning());
    }
    if (!row.firstTaskDone) support::KeepTutorialFromRunning(tutorial::TutorialType::CompleteTask1);
    if (row.transitionOnScreen) global.GetView<frame::ui::TransitionView>()->gameObject().SetActive(true);

    BaseView* top = nullptr;
    BaseView* below = nullptr;
    switch (row.top) {
        case Top::None: break;
        case Top::Closable: top = &Popup("Closable", true); break;
        case Top::Unclosable: top = &Popup("Unclosable", false); break;
        case Top::ClosableUnderUnclosable:
            below = &Popup("Below", true);
            top = &Popup("Top", false);
            break;
        case Top::NoInternet:
            top = global.GetView<frame::ui::NoInternetView>();
            top->Show();
            break;
    }
    // Taken after the walk to the town, so that this change of state is not mistaken for the key's
    // effect.
    const GameState before = gm.gameState;

    game.PressBack();
    if (top) {
        EXPECT_TRUE(top->IsActive()) << "the key acts only after a short delay";
    }
    game.Step(30);

    const bool quitOffered = global.GetView<frame::ui::GameQuitView>()->IsActive();
    Outcome outcome = Outcome::Nothing;
    // The order matters: a closed popup is reported first, then a change of state, then the quit
    // view. A row without a popup can therefore never report a closed one.
    if (top && !top->IsActive()) {
        outcome = Outcome::TopClosed;
    } else if (gm.gameState != before) {
        outcome = Outcome::LeftBoard;
    } else if (quitOffered) {
        outcome = Outcome::QuitOffered;
    }
    EXPECT_EQ(outcome, row.expected) << row.what;
    // The upper popup refuses the key, so the closable one beneath it must stay open as well; the
    // outcome alone looks at the top view and would miss this.
    if (below) {
        EXPECT_TRUE(below->IsActive()) << row.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackKey,
    ::testing::Values(
        Row{"a popup that allows it closes", Place::Board, Top::Closable, false, true, false, Outcome::TopClosed},
        Row{"a popup that refuses it stays", Place::Board, Top::Unclosable, false, true, false, Outcome::Nothing},
        Row{"a refusing popup on top shields the ones below", Place::Town, Top::ClosableUnderUnclosable, false, true,
            false, Outcome::Nothing},
        Row{"the no-internet view cannot be closed with it", Place::Board, Top::NoInternet, false, true, false,
            Outcome::Nothing},
        Row{"nothing while a tutorial runs", Place::Board, Top::Closable, true, true, false, Outcome::Nothing},
        Row{"with no popup it leaves the board", Place::Board, Top::None, false, true, false, Outcome::LeftBoard},
        Row{"but not while a transition is on screen", Place::Board, Top::None, false, true, true, Outcome::Nothing},
        Row{"in the town it offers to quit", Place::Town, Top::None, false, true, false, Outcome::QuitOffered},
        Row{"nothing in the town before the first task tutorial", Place::Town, Top::None, false, false, false,
            Outcome::Nothing},
        Row{"nothing on the board before the first task tutorial", Place::Board, Top::None, false, false, false,
            Outcome::Nothing}),
    [](const ::testing::TestParamInfo<Row>& p) { return "Row" + std::to_string(p.index); });

}  // namespace
