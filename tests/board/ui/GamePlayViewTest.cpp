/*
 * Drives the board screen in a fully booted game and checks its button to the town, its strip
 * layout and its icon panel. The fixture goes from board to town and back, so that the screen
 * under test is created with the player's coins and tutorial state already set. Tests then step
 * frames to let delayed checks run, and read the view, the tutorial manager, the coins or the
 * analytics events.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardProbe.hpp"
#include "board/ui/BoardScreenProbe.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "economy/currency/CurrencyCoin.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "platform/analytics/EventSink.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"
#include "tutorial/TutorialManager.hpp"

using namespace dunmere;
using board::ui::GamePlayView;
using tutorial::TutorialType;

namespace {

using dunmere::board::probe::FRAMES_PER_SECOND;

// Null while the registry or the view is missing, which lets the fixture poll it across scene
// switches, both for the old screen going and the new one coming.
GamePlayView* Screen() {
    auto* registry = board::ui::GameplayUIManager::Instance();
    return registry ? registry->GetView<GamePlayView>() : nullptr;
}

bool TownTutorialRequested() { return tutorial::TutorialManager::Instance()->IsTutorialRunning(TutorialType::CompleteTask1); }

bool Highlighted(const GamePlayView& view) {
    return view.highlightMapbtnAnimator.Get()->IsInState(view.highlightMapbtnAnimationName);
}

// Boots to the board, walks to the town, sets the player up and enters the board again, so the board
// screen is made for that player; stops on the frame the screen's first frame has run.
class BoardScreen : public ::testing::Test {
protected:
    // The tutorial mark and the coins are set while in the town, after the first board screen is
    // gone and before the next is made. Setting them later would test a screen that had started
    // with other values.
    void EnterTheBoardWith(bool ledToTown, int coins) {
        ASSERT_TRUE(game.BootToBoard());
        auto& gm = *frame::GameManager::Instance();
        game.Step(30);
        gm.LoadMetaGame();
        ASSERT_TRUE(game.StepUntil([&] { return gm.gameState == frame::GameState::Meta && !Screen(); }));
        // A player not yet led to the town has the tutorial that leads there ahead.
        if (!ledToTown) tutorial::TutorialManager::unmaskedTutorials.insert(TutorialType::CompleteTask1);
        frame::DataManager::Coin()->SetValue(coins);
        gm.LoadGameplay();
        ASSERT_TRUE(game.StepUntil([] { return Screen() != nullptr; }));
        game.Step(1);
    }
    support::GameHarness game;
};

// buttonAtFirst is read right after the screen's first frame; the other expectations are read 95
// frames later, once the delayed check has run.
struct HighlightCase {
    const char* name;
    bool ledToTown;
    int coins;
    bool buttonAtFirst, buttonLater, tutorialStarted, highlighted;
};

// The parameter comes through WithParamInterface because BoardScreen already derives from
// testing::Test; TestWithParam would add a second Test base.
class BackButtonHighlight : public BoardScreen, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(BackButtonHighlight, ShowsTheWayToTheTownWhenItIsDue) {
    const HighlightCase& c = GetParam();
    EnterTheBoardWith(c.ledToTown, c.coins);
    GamePlayView& view = *Screen();
    EXPECT_EQ(view.backButton.Get()->activeSelf(), c.buttonAtFirst);
    EXPECT_FALSE(TownTutorialRequested());
    EXPECT_FALSE(Highlighted(view));

    // 60 * 3 / 2 + 5 = 95 frames: a second and a half, with five frames to spare.
    game.Step(FRAMES_PER_SECOND * 3 / 2 + 5);
    EXPECT_EQ(view.backButton.Get()->activeSelf(), c.buttonLater);
    EXPECT_EQ(TownTutorialRequested(), c.tutorialStarted);
    EXPECT_EQ(Highlighted(view), c.highlighted);
    // The town's first step costs 20 coins; the board asks the town only once the player was led there.
    EXPECT_EQ(view.canPerformAnyTask, c.ledToTown && c.coins >= 20);
}

// 25 and 24 coins sit on either side of the point where an unled player is shown the way. With 25
// the tutorial starts, yet canPerformAnyTask stays false because ledToTown is false.
INSTANTIATE_TEST_SUITE_P(
    Board, BackButtonHighlight,
    ::testing::Values(HighlightCase{"LedToTheTownAlready", true, 500, true, true, false, true},
                      HighlightCase{"TwentyFiveCoinsLeadToTheTown", false, 25, false, true, true, true},
                      HighlightCase{"TwentyFourCoinsWait", false, 24, false, false, false, false}),
    support::CaseName{});

// With 24 coins the first check finds too little. After the balance rises, the recheck has done
// nothing by frame 3 but has acted by frame 9 (3 + 60 / 10), so its delay is far shorter than the
// first one's.
TEST_F(BoardScreen, ARecheckAfterTheFirstLooksAgainAMomentLater) {
    EnterTheBoardWith(false, 24);
    GamePlayView& view = *Screen();
    game.Step(FRAMES_PER_SECOND * 2);
    ASSERT_FALSE(view.backButton.Get()->activeSelf());

    frame::DataManager::Coin()->SetValue(30);  // an order paid out
    view.CheckForTaskPerform();
    game.Step(3);
    EXPECT_FALSE(view.backButton.Get()->activeSelf());
    game.Step(FRAMES_PER_SECOND / 10);
    EXPECT_TRUE(view.backButton.Get()->activeSelf());
    EXPECT_TRUE(TownTutorialRequested());
    EXPECT_TRUE(Highlighted(view));
}

TEST_F(BoardScreen, LeavingWithAnUndoableSaleCommitsItAndReportsAPlainReturn) {
    EnterTheBoardWith(true, 100);
    auto& items = *board::BoardItemHandler::Instance();
    board::Cell* cell = nullptr;
    // The loop has no break, so the last matching cell is the one sold.
    for (board::Cell* c : board::BoardManager::Instance()->Cells())
        if (c->baseItem() && c->baseItem()->itemType() == board::ItemType::ServableItem) cell = c;
    ASSERT_NE(cell, nullptr);
    items.SellItemFromBoard(*cell->baseItem(), nullptr);
    ASSERT_TRUE(items.HasPendingSale());
    // Read after the sale, so the price is already in it; the same value at the end shows that
    // leaving neither pays twice nor takes the coins back.
    const int coins = frame::DataManager::Coin()->Value();
    // The tap below needs input on and no cover over the button.
    ASSERT_TRUE(game.StepUntil(board::probe::Settled));

    auto sink = std::make_shared<platform::analytics::MemoryEventSink>();
    platform::analytics::SetSink(sink);
    game.Tap(*Screen()->backButton.Get()->FindChild("Town"));
    game.Step(2);
    EXPECT_FALSE(items.HasPendingSale());
    EXPECT_TRUE(cell->IsEmpty());
    auto& gm = *frame::GameManager::Instance();
    ASSERT_TRUE(game.StepUntil([&] { return gm.gameState == frame::GameState::Meta && !Screen(); }));
    EXPECT_EQ(frame::DataManager::Coin()->Value(), coins);
    std::vector<platform::Json> ends;
    for (const auto& line : sink->Lines(services::PUBLISHER_EVENTS))
        if (line.value("event", "") == "gameplay_end") ends.push_back(line.at("parameters"));
    // Detached before the assertion on the count, since a failed ASSERT returns at once and would
    // leave the sink installed.
    platform::analytics::SetSink(nullptr);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].value("triggered_by", ""), "back_to_main");
    EXPECT_EQ(ends[0].value("items_sold", -1), 1) << "the sale left standing counts";
}

// 0.4 s and 1.2 s make 1.6 s, or 96 frames. The action has not run at frame 90, has run once by
// frame 102, and is not repeated by frame 162.
TEST_F(BoardScreen, StripRelayoutRunsItsActionOnceAfterTheWaitAndTheAnimation) {
    EnterTheBoardWith(true, 100);
    int ran = 0;
    Screen()->LayoutAdjustAnimation(0.4f, 1.2f, [&] { ++ran; });
    game.Step(FRAMES_PER_SECOND * 3 / 2);
    EXPECT_EQ(ran, 0);
    game.Step(FRAMES_PER_SECOND / 5);
    EXPECT_EQ(ran, 1);
    game.Step(FRAMES_PER_SECOND);
    EXPECT_EQ(ran, 1);
}

// The icon starts under the view and moves to the right panel. Its local position, rotation and
// scale must come through unchanged, so the move may not recompute them to hold the icon's place
// in the world.
TEST_F(BoardScreen, ARightSideIconKeepsItsOwnPlacing) {
    EnterTheBoardWith(true, 100);
    GamePlayView& view = *Screen();
    engine::GameObject* icon = engine::ui::CreateUIObject(&view.gameObject(), "EventIcon");
    icon->transform().localPosition = {12, -30, 0};
    icon->transform().localRotation = 15;
    icon->transform().localScale = {0.8f, 0.8f, 1};
    view.AddRightSideIcon(icon->transform());
    EXPECT_EQ(icon->parent(), view.rightPanelParent.Get());
    EXPECT_FLOAT_EQ(icon->transform().localPosition.x, 12);
    EXPECT_FLOAT_EQ(icon->transform().localPosition.y, -30);
    EXPECT_FLOAT_EQ(icon->transform().localRotation, 15);
    EXPECT_FLOAT_EQ(icon->transform().localScale.x, 0.8f);
}

}  // namespace
