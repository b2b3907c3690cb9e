/*
 * Drives the quit and give-up popups, and the wait overlay, through a game booted to the town. For
 * the two popups a counter takes the place of the real action, a button is tapped by its name in
 * the panel, and the test checks both that the view closes and how often the counter rose. The
 * views must first report that they can be hidden, since they do not open at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/GameQuitView.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/InGameLoadingView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/ReconfirmationView.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using frame::ui::BaseView;

namespace {

enum class Popup { Quit, GiveUp };

struct AnswerCase {
    const char* name;
    Popup popup;
    const char* button;
    int acts;  // how often the answer quits or gives up
};

class ConfirmationAnswers : public ::testing::TestWithParam<AnswerCase> {};

// Each answer closes its popup; only the quitting or giving-up one acts, and once.
TEST_P(ConfirmationAnswers, CloseThePopupAndOnlyTheDecisiveOneActs) {
    const AnswerCase& c = GetParam();
    support::GameHarness game;
    ASSERT_TRUE(game.BootToTown());
    int acts = 0;
    BaseView* view = nullptr;
    if (c.popup == Popup::Quit) {
        // The quit action is static, so replacing it lets the test count quits instead of ending
        // the process.
        frame::ui::GameQuitView::quitAction = [&] { ++acts; };
        view = frame::ui::GlobalUIManager::Instance()->GetView<frame::ui::GameQuitView>();
        view->Show();
    } else {
        auto* giveUp = frame::ui::MainUIManager::Instance()->GetView<frame::ui::ReconfirmationView>();
        giveUp->Show([&] { ++acts; });
        view = giveUp;
    }
    ASSERT_TRUE(game.StepUntil([&] { return view->canHide; }, 60));

    game.Tap(*view->gameObject().FindChild(std::string("Panel/") + c.button));
    EXPECT_TRUE(game.StepUntil([&] { return !view->IsActive(); }, 60));
    // The extra steps give a late or repeated call time to show up, so a count of 1 means exactly
    // once.
    game.Step(10);
    EXPECT_EQ(acts, c.acts);
    // The action holds a reference to the local counter and would outlive it, so it is cleared
    // before the test returns.
    frame::ui::GameQuitView::quitAction = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Answers, ConfirmationAnswers,
                         ::testing::Values(AnswerCase{"Quit", Popup::Quit, "Quit", 1},
                                           AnswerCase{"Stay", Popup::Quit, "Stay", 0},
                                           AnswerCase{"GiveUp", Popup::GiveUp, "Give Up", 1},
                                           AnswerCase{"Rethink", Popup::GiveUp, "Rethink", 0}),
                         support::CaseName{});

// The wait overlay shows the caller's message and closes when the caller hides it through the registry.
TEST(InGameLoadingView, ShowsTheMessageUntilItsCallerHidesIt) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToTown());
    auto& global = *frame::ui::GlobalUIManager::Instance();
    auto& wait = *global.GetView<frame::ui::InGameLoadingView>();
    wait.Show(std::string("Connecting to Store"));
    // Hiding is asked for only once the overlay is fully open, so the wait below measures the
    // closing alone.
    ASSERT_TRUE(game.StepUntil([&] { return wait.canHide; }, 60));
    EXPECT_EQ(wait.loadingText->text(), "Connecting to Store");

    global.HideView<frame::ui::InGameLoadingView>();
    EXPECT_TRUE(game.StepUntil([&] { return !wait.IsActive(); }, 60));
}

}  // namespace
