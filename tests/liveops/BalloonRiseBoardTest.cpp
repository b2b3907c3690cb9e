// The balloon rise on the real board: energy spent on a source brings a balloon beside it, and a balloon
// tapped through pointer input sends its tokens to the event's icon, once, whether the flight lands or
// the board goes away under it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/BaseItem.hpp"
#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardProbe.hpp"
#include "board/items/BalloonItem.hpp"
#include "economy/ui/BalloonTokenCollectObject.hpp"
#include "economy/ui/EventTokenCollectObject.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/GameObject.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/InternetManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "liveops/BalloonRiseEventManager.hpp"
#include "liveops/ui/BalloonRiseInGameIcon.hpp"
#include "liveops/ui/BalloonRiseView.hpp"
#include "liveops/ui/MileStoneView.hpp"
#include "economy/ui/EconomyPopups.hpp"
#include "engine/ui/Image.hpp"
#include "support/GameHarness.hpp"
#include "frame/ui/BaseView.hpp"

using namespace dunmere;
using board::BoardManager;
using board::CellId;
using liveops::BalloonRiseEventManager;

namespace {

const CellId CRATE_CELL{4, 2};
const platform::DateTime IN_THE_FIRST_CYCLE(2026, 1, 5, 9, 0, 0);

// Gives null both when no balloon lies on the board and when no board is loaded, so it can be
// asked at any stage of a test.
board::items::BalloonItem* BalloonOnBoard() {
    auto* items = board::BoardItemHandler::Instance();
    if (!items) return nullptr;
    for (board::BaseItem* item : items->GetBoardItems())
        if (auto* balloon = dynamic_cast<board::items::BalloonItem*>(item)) return balloon;
    return nullptr;
}

// A missing registry or view also counts as 0. That is why the test first sees a count above 0
// before it takes 0 to mean that the flight ended.
int TokensInFlight() {
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* vfx = registry ? registry->GetView<economy::ui::VFXViewRevamp>() : nullptr;
    return vfx ? int(vfx->gameObject().GetComponentsInChildren<economy::ui::EventTokenCollectObject>().size()) : 0;
}

// A player of level 7 on the sample board while the balloon rise runs.
struct RiseBoard {
    RiseBoard() {
        // The clock, the net check's reply and the saved level are set before the boot, so
        // start-up already sees them. Clock and reply carry the same moment, which keeps local and
        // fetched time in agreement.
        game.clock().SetUtcNow(IN_THE_FIRST_CYCLE);
        game.http().Respond(frame::InternetManager::defaultNetCheckURL, 200, {{"Date", IN_THE_FIRST_CYCLE.ToHttpDate()}});
        // The stored number is one below the player's level: 6 stands for level 7.
        game.store().SetInt("PlayerLevel", 6);
        booted = board::probe::BootToSampleBoard(game, CRATE_CELL);
        // The popups that greet a player of this level (offers, the daily tasks' announcement) are closed.
        for (int i = 0; i < 5 && !frame::ui::BaseView::openView().empty(); ++i) {
            // A copy, because Hide takes views out of the list that would otherwise be walked.
            const auto open = frame::ui::BaseView::openView();
            for (const auto& view : open)
                if (auto* v = view.Get()) v->Hide();
            // Closing one popup can let a queued one open, hence up to five rounds with frames in
            // between.
            game.Step(30);
        }
        game.Step(30);
        // Slow flights, so that the board can go away under one.
        economy::ui::EventTokenLook look;
        // At 1.9 s a flight takes about 114 frames. It is still under way two frames after the tap
        // that starts it, and has landed well within the 300 frames the test waits.
        look.moveAnimationTime = 1.9f;
        auto* registry = frame::ui::MainUIManager::Instance();
        if (auto* vfx = registry ? registry->GetView<economy::ui::VFXViewRevamp>() : nullptr)
            vfx->balloonTokenCollectObject =
                economy::ui::EventTokenTemplate<economy::ui::BalloonTokenCollectObject>("BalloonTokenCollectObject", look);
    }
    // Taps the crate (select), then taps it again `spends` times, each spending one energy.
    void SpendOnTheCrate(int spends) {
        const engine::Vec2 at = board::probe::ScreenPointOf(*BoardManager::Instance()->GetCell(CRATE_CELL));
        game.TapAt(at);
        game.Step(20);
        for (int i = 0; i < spends; ++i) {
            game.TapAt(at);
            game.Step(40);
        }
    }
    // The first tap selects the item and the second collects it. Only two frames follow, so the
    // caller finds the flight begun but not landed.
    void TapTwice(const board::BaseItem& item) {
        const engine::Vec2 at = board::probe::ScreenPointOf(*item.MyCell());
        game.TapAt(at);
        game.Step(20);
        game.TapAt(at);
        game.Step(2);
    }

    support::GameHarness game;
    bool booted = false;
};

TEST(BalloonRiseOnBoard, SpentEnergyBringsABalloonWhoseTokensReachTheEventOnce) {
    // midFlight runs between the start of the flight and its landing. What is expected afterwards
    // is the same for both rows.
    struct Row {
        const char* name;
        std::function<void(RiseBoard&)> midFlight;
    };
    const Row rows[] = {
        {"the tokens land", [](RiseBoard&) {}},
        {"the board unloads mid-flight",
         [](RiseBoard& b) {
             auto& gm = *frame::GameManager::Instance();
             gm.LoadMetaGame();
             // A failing ASSERT in here leaves only this lambda; the row's later checks still run.
             ASSERT_TRUE(b.game.StepUntil([&] { return gm.gameState == frame::GameState::Meta && !BoardManager::Instance(); }));
             EXPECT_EQ(TokensInFlight(), 0) << "the flight ended with the board, before it could land";
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RiseBoard b;
        ASSERT_TRUE(b.booted);
        auto* event = BalloonRiseEventManager::Instance();
        ASSERT_TRUE(event && event->IsEventRunning());
        ASSERT_TRUE(event->InGameIcon() && event->InGameIcon()->gameObject().activeInHierarchy()) << "the icon beside the orders";
        const int interval = event->EventData().spawnItemInterval;
        const int energy = frame::DataManager::Energy()->Value();

        // One spend short of the interval must bring nothing. The next one brings the balloon and
        // sets the used energy back to 0.
        b.SpendOnTheCrate(interval - 1);
        EXPECT_EQ(BalloonOnBoard(), nullptr);
        b.SpendOnTheCrate(1);
        EXPECT_EQ(frame::DataManager::Energy()->Value(), energy - interval);
        board::items::BalloonItem* balloon = BalloonOnBoard();
        ASSERT_NE(balloon, nullptr) << "a balloon beside the crate";
        EXPECT_EQ(event->playerData.usedEnergy, 0);
        // Cell and quantity are copied now, because the balloon itself is gone by the time they
        // are compared.
        const CellId balloonCell = balloon->MyCell()->cellId;
        const int tokens = balloon->Quantity();
        ASSERT_GT(tokens, 0);

        b.TapTwice(*balloon);
        EXPECT_TRUE(balloon->IsFlying());
        EXPECT_FALSE(frame::EventSystemHelper::IsTouchEnabled()) << "the board waits for the flight";
        EXPECT_GT(TokensInFlight(), 0);
        EXPECT_EQ(event->RemainingToAdd(), 0) << "credited when the tokens arrive";
        row.midFlight(b);
        b.game.Step(300);  // the town's own opening holds input for a few seconds

        // The full quantity is expected in both rows: a board that unloads under the flight must
        // neither lose the tokens nor credit them twice.
        EXPECT_EQ(event->RemainingToAdd(), tokens);
        EXPECT_TRUE(frame::EventSystemHelper::IsTouchEnabled());
        EXPECT_EQ(TokensInFlight(), 0);
        EXPECT_EQ(board::probe::SavedRecord(b.game, balloonCell), "") << "the saved board let the balloon go";
        // The row that left for the town loads the board again here, where a balloon still in the
        // save would reappear.
        if (!BoardManager::Instance()) {
            frame::GameManager::Instance()->LoadGameplay();
            ASSERT_TRUE(b.game.StepUntil([] { return BoardManager::Instance() != nullptr; }));
            b.game.Step(60);
        }
        EXPECT_EQ(BalloonOnBoard(), nullptr) << "no balloon to collect twice";
        // Two more seconds of frames, so that a late second credit would show in the total.
        b.game.Step(120);
        EXPECT_EQ(event->RemainingToAdd(), tokens);
    }
}

}  // namespace

namespace {

// Null without a registry or a registered view, so the wait below tests the pointer before asking
// whether the popup is active.
economy::ui::PurchaseSuccessView* RewardsPopup() {
    auto* registry = frame::ui::MainUIManager::Instance();
    return registry ? registry->GetView<economy::ui::PurchaseSuccessView>() : nullptr;
}

// Opening the popup moves the pending tokens up the ladder: the rungs they pass pay together in one rewards
// popup, the next rung fills part way; input comes back on every way the climb ends.
TEST(BalloonRisePopup, PendingTokensClimbTheLadderAndPayTheRungsPassed) {
    // The last three fields are the expected outcome. With 30 pending the climb passes the rungs
    // at 10 and 25, which gives 2 paid rungs, 100 coins and 20 energy, and the 5 left over count
    // towards the rung at 45.
    struct Row {
        const char* name;
        int pending;
        bool closeMidWay;
        int paidRungs;
        int coins, energy;  // gained
    };
    // The first rungs: 10 tokens for 100 coins, 25 for 20 energy, 45 for 200 coins and 5 gems.
    const Row rows[] = {
        {"two rungs passed", 30, false, 2, 100, 20},
        {"nothing pending", 0, false, 0, 0, 0},
        {"closed mid-climb", 30, true, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RiseBoard b;
        ASSERT_TRUE(b.booted);
        auto* event = BalloonRiseEventManager::Instance();
        ASSERT_TRUE(event && event->balloonRiseView);
        if (row.pending) event->OnCollectItem(row.pending);
        // Read before the popup opens, so that only what the climb pays is compared.
        const int coins = frame::DataManager::Coin()->Value(), energy = frame::DataManager::Energy()->Value();
        event->ShowBalloonRiseView(false);
        b.game.Step(60);
        EXPECT_TRUE(event->balloonRiseView->IsActive());
        if (row.pending) EXPECT_FALSE(frame::EventSystemHelper::IsTouchEnabled()) << "locked while the tokens climb";
        // Sixty frames in, the climb is still running. Closing now must claim no rung, pay nothing
        // and keep all 30 tokens pending.
        if (row.closeMidWay) event->balloonRiseView->Hide();
        // The result is ignored on purpose: rows that pay nothing never see the popup and run into
        // the limit of 600, which also gives an unwanted reward time to appear.
        b.game.StepUntil([] { return RewardsPopup() && RewardsPopup()->IsActive(); }, 600);
        b.game.Step(30);
        EXPECT_TRUE(frame::EventSystemHelper::IsTouchEnabled());
        EXPECT_EQ(event->LastClaimedMilestone(), row.paidRungs);
        EXPECT_EQ(frame::DataManager::Coin()->Value() - coins, row.coins);
        EXPECT_EQ(frame::DataManager::Energy()->Value() - energy, row.energy);
        EXPECT_EQ(RewardsPopup()->IsActive(), row.paidRungs > 0);
        if (row.closeMidWay) {
            EXPECT_EQ(event->RemainingToAdd(), row.pending) << "the tokens wait for the next opening";
            continue;
        }
        // A finished climb moves the whole pending amount into progress, so 30 pending becomes 30
        // points and 0 remaining.
        EXPECT_EQ(event->ProgressPoint(), row.pending);
        EXPECT_EQ(event->RemainingToAdd(), 0);
        // Rungs count from 1, so 3 is the one at 45. Its bar covers only its own stretch from 25
        // to 45: 30 points fill (30 - 25) / 20 = 0.25 of it, not 30 / 45.
        auto* third = event->balloonRiseView->ViewOfRung(3);
        ASSERT_NE(third, nullptr);
        if (row.paidRungs == 2) EXPECT_NEAR(third->fillBar->fillAmount(), 5.f / 20.f, 0.01f) << "30 of the 25 to 45 between";
    }
}

}  // namespace
