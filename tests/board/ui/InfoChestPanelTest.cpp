/*
 * Follows the info panel as a selected chest goes from closed to timed to open, on a small board
 * without the full game. Selecting the chest makes InfoViews show the view for its kind; the view
 * then tracks the chest's state, so the tests change the chest or press the view's handler, step
 * frames, and read the widgets again.
 */
#include <gtest/gtest.h>

#include "board/input/ItemSelectionHandler.hpp"
#include "board/items/ChestWorld.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/InfoViews.hpp"
#include "economy/BasePurchaseButton.hpp"
#include "engine/GameObject.hpp"
#include "scenes/gameplay/BuildInfoPanel.hpp"
#include "board/ui/BoardScreenProbe.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::items::testing;
using ui::InfoViews;
using ui::SpecialChestItemInfoView;

namespace {


// The chests' board with the board screen's info panel built beside it as the game builds it.
ChestWorld::Options WithInfoPanel() {
    ChestWorld::Options o{.rows = 3, .columns = 3};
    o.buildScene = [](engine::Scene& scene) { scenes::gameplay::BuildInfoPanelScreen(scene); };
    return o;
}

using dunmere::board::probe::On;

// Null when no button is active. The checks ask again after a state change instead of keeping an
// earlier pointer.
const economy::BasePurchase* Offered(const SpecialChestItemInfoView& view) {
    auto* button = view.buttonController.Get()->GetActiveButton();
    return button ? button->Purchase().get() : nullptr;
}

TEST(InfoChestPanel, ATimedChestOffersToOpenThenItsTimerAndSkipPriceThenNothing) {
    ChestWorld game(WithInfoPanel());
    game.LoadBoard();
    auto& chest = game.PlaceChest<items::StaticChestItem>(TOOL_CHEST, 0, 0);
    input::ItemSelectionHandler::Instance()->SetFrame(chest);

    auto& view = *InfoViews::Instance()->GetView<SpecialChestItemInfoView>();
    ASSERT_EQ(InfoViews::Instance()->currentActiveInfoView(), &view);
    EXPECT_EQ(view.titleText.Get()->text(), "Tool Chest (Lvl 1)");
    EXPECT_TRUE(On(view.openButton));
    EXPECT_FALSE(view.actionText.Get()->gameObject().activeInHierarchy());
    EXPECT_EQ(Offered(view), nullptr);

    // Calls the click handler directly; the two frames that follow let the timer start and the
    // view catch up.
    view.OnOpenClick();
    game.world().StepFrames(2);
    ASSERT_TRUE(chest.IsTimerRunning());
    EXPECT_FALSE(On(view.openButton));
    EXPECT_TRUE(view.actionText.Get()->gameObject().activeInHierarchy());
    EXPECT_EQ(view.actionText.Get()->text(), "5m 0s");
    // The cast gives null both for no offer and for an offer that is not paid in currency, so one
    // assertion covers both.
    const auto* gems = dynamic_cast<const economy::CurrencyPurchase*>(Offered(view));
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->currencyData.quantity, chest.RechargeCost()->currencyData.quantity);

    // Ten seconds off 5m 0s leave 4m 50s, and the skip offer must still stand.
    game.Pass(10);
    EXPECT_EQ(view.actionText.Get()->text(), "4m 50s");
    EXPECT_NE(Offered(view), nullptr);

    // The chest is opened directly, not through the panel's button, so the view has to notice the
    // change by itself.
    chest.OpenByGems(true);
    game.world().StepFrames(2);
    EXPECT_TRUE(chest.IsOpen());
    EXPECT_FALSE(view.actionText.Get()->gameObject().activeInHierarchy());
    EXPECT_FALSE(On(view.openButton));
    EXPECT_EQ(Offered(view), nullptr);
}

// The title carries no level here, unlike the timed chest's "(Lvl 1)".
TEST(InfoChestPanel, AnItemChestShowsItsOwnViewWithItsTexts) {
    ChestWorld game(WithInfoPanel());
    game.LoadBoard();
    auto& chest = game.PlaceChest<items::ItemChestItem>(GIFT_CHEST, 0, 0);
    input::ItemSelectionHandler::Instance()->SetFrame(chest);
    ui::BaseInfoView* view = InfoViews::Instance()->currentActiveInfoView();
    ASSERT_EQ(view, InfoViews::Instance()->GetView<ui::ItemChestInfoView>());
    EXPECT_EQ(view->titleText.Get()->text(), "Gift Chest");
}

}  // namespace
