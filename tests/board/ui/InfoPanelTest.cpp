/*
 * Tests the info panel under the board and the chain popup it leads to, in a booted game. A tap
 * selects an item, the panel switches to the view for that item's kind, and the view's buttons
 * sell, undo, pop, recharge or open the popup. Some tests skip the tap and pass a made-up item or
 * id straight to InfoViews or InfoHandler. Results are read from widgets, coins and gems, the
 * selection and the saved cell records, after a few frames that let the change take effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardProbe.hpp"
#include "board/ItemFactory.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/sources/SimpleSourceItem.hpp"
#include "board/ui/InfoButton.hpp"
#include "board/ui/InfoHandler.hpp"
#include "board/ui/InfoViews.hpp"
#include "data/BaseItemDataSO.hpp"
#include "economy/AdManager.hpp"
#include "economy/BasePurchaseButton.hpp"
#include "economy/CurrencyPurchaseButton.hpp"
#include "economy/ads/AdLimitManager.hpp"
#include "economy/currency/CurrencyCoin.hpp"
#include "economy/store/LogCapture.hpp"
#include "engine/GameObject.hpp"
#include "frame/DataManager.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/TransitionView.hpp"
#include "frame/util/Constants.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "frame/util/Extension.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"
#include "support/Tutorials.hpp"
#include "board/ui/BoardScreenProbe.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::ui;

namespace {

using dunmere::board::probe::FRAMES_PER_SECOND;
const CellId WHEAT_CELL{5, 1};     // Bakery 1, sells for 1 coin
const CellId FLATBREAD_CELL{2, 3};  // Bakery 3, wrapped
const CellId BOX_CELL{1, 0};
const CellId FARM_CRATE_CELL{4, 2};  // Farm Crate, a tapped source
const CellId COIN_CELL{8, 3};        // Copper Coin, a collectible
const CellId HELPING_HAND_CELL{6, 1};  // a tap-plus booster
const CellId HOURGLASS_CELL{6, 6};     // a timer booster
const CellId EMPTY_CELL{2, 0};
// The first number of an ItemId picks the chain and the second the level in it: {16, 3} is the
// Flatbread shown as "Lvl 3".
const ItemId BAKERY_2{16, 2};  // Flour Bowl, 5 gems to buy
const ItemId BAKERY_3{16, 3};

// Both conditions matter: a tap sent under the cover or with touch off would not reach the board.
bool Settled() {
    auto* cover = frame::ui::GlobalUIManager::Instance()->GetView<frame::ui::TransitionView>();
    return !cover->IsActive() && frame::EventSystemHelper::IsTouchEnabled();
}

// Dereferences the lookup unchecked, so the id must name a cell that exists on the board.
Cell& CellAt(CellId id) { return *BoardManager::Instance()->GetCell(id); }

using dunmere::board::probe::On;

// An item of any kind, off the board, with its own asset: enough for the panel to describe it.
class KindItem : public BaseItem {
public:
    ItemType kind = ItemType::None;
    // Held by value, so the pointer handed out by baseItemDataSO lasts as long as the item itself.
    data::SimpleItemDataSO asset;

    ItemType itemType() const override { return kind; }
    ItemId itemId() const override { return asset.itemId; }
    bool CanItemMerge() const override { return false; }
    // There is no saved state behind this item, so it suits code that only describes items.
    BaseItemPlayerData* baseItemPlayerData() const override { return nullptr; }
    const data::BaseItemDataSO* baseItemDataSO() const override { return &asset; }

protected:
    // Empty because MakeItem fills the asset's fields directly instead of loading them.
    void OnInit(const data::BaseItemDataSO&) override {}
    bool OnLoadData(const std::string&, const data::BaseItemDataSO&) override { return false; }
};

// A view kind the scene never registered.
class UnregisteredInfoView : public BaseInfoView {
public:
    // The name that the panel's log message is expected to give for this kind.
    static constexpr const char* KIND = "UnregisteredInfoView";
};

// The game booted to its board with the sample start layout, input on.
class InfoPanel : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on a loaded
    // board with input on.
    void SetUp() override {
        ASSERT_TRUE(game.BootToBoard());
        ASSERT_TRUE(game.StepUntil(Settled));
    }

    InfoViews& panel() { return *InfoViews::Instance(); }
    // Looks up the active view on each call and needs one to exist. After another selection it may
    // return a different view, while a reference kept from an earlier call still points to the
    // old, now hidden one.
    BaseInfoView& current() { return *panel().currentActiveInfoView(); }
    std::string Title() { return current().titleText.Get()->text(); }
    std::string Description() { return current().descriptionText.Get()->text(); }

    // A tap on a cell through the screen, as a finger does it.
    void TapCell(CellId id) {
        // Goes through screen coordinates, so hit testing and input handling are part of what is
        // tested; two frames let the selection reach the panel.
        game.TapAt(probe::ScreenPointOf(CellAt(id)));
        game.Step(2);
    }
    void TapWidget(const engine::Ref<engine::GameObject>& widget) {
        // Checked first because a tap at the place of a hidden widget would land on whatever else
        // is there and blur the cause of a failure.
        ASSERT_TRUE(On(widget)) << "the widget is not on screen";
        game.Tap(*widget.Get());
        game.Step(2);
    }

    // Adds a fresh child to the panel's object on each call, so items from earlier calls stay
    // alive beside it. The item is never put in a cell or selected; tests hand it to ShowItemInfo
    // or ShowView themselves.
    KindItem& MakeItem(ItemType kind, ItemId id, bool canSell, bool isDeletable) {
        engine::GameObject* g = panel().gameObject().CreateChild("KindItem");
        auto& item = g->AddComponent<KindItem>();
        item.kind = kind;
        item.asset.itemId = id;
        item.asset.itemName = "Thing";
        item.asset.description = "What it is.";
        item.asset.canSell = canSell;
        item.asset.isDeletable = isDeletable;
        return item;
    }

    support::GameHarness game;
};

// --- Which view each kind gets ---------------------------------------------------------------------------

struct KindCase {
    const char* name;
    ItemType kind;
    const char* view;  // nullptr: the panel keeps what it showed
    const char* title;
};

// InfoPanel is already a testing::Test, so the parameter is mixed in as an interface rather than
// through TestWithParam.
class InfoPanelKinds : public InfoPanel, public ::testing::WithParamInterface<KindCase> {};

TEST_P(InfoPanelKinds, ShowsTheViewOfTheKindWithOrWithoutTheLevel) {
    const KindCase& c = GetParam();
    // Level 4 in the id is what the titles ending in "(Lvl 4)" come from; kinds shown without a
    // level give just "Thing".
    KindItem& item = MakeItem(c.kind, {19, 4}, true, false);
    BaseInfoView* before = panel().currentActiveInfoView();
    panel().ShowItemInfo(item);

    if (!c.view) {
        EXPECT_EQ(panel().currentActiveInfoView(), before);
        return;
    }
    // The view is told by its object's name, so the table can hold plain strings instead of types.
    ASSERT_EQ(current().gameObject().name(), c.view);
    EXPECT_TRUE(current().gameObject().activeInHierarchy());
    if (std::string(c.view) == "DescriptionInfoView") {
        EXPECT_FALSE(On(current().titleGO));
        EXPECT_FALSE(current().infoButton.Get()->gameObject().activeSelf());
        return;
    }
    EXPECT_EQ(Title(), c.title);
    // Every view but the default hint leaves one view on in the panel.
    int shown = 0;
    // Counts the views' own active flags, so a view left on by the previous selection would make
    // the sum 2.
    for (const auto& view : panel().views) shown += view.Get()->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

// Three kinds of title appear: name with level, name alone for the chests that give their content
// once and the reward selection, and a fixed text for the box and the bubble, which do not use the
// item's name.
INSTANTIATE_TEST_SUITE_P(
    Board, InfoPanelKinds,
    ::testing::Values(KindCase{"Simple", ItemType::SimpleItem, "SimpleItemInfoView", "Thing (Lvl 4)"},
                      KindCase{"Material", ItemType::MaterialItem, "SimpleItemInfoView", "Thing (Lvl 4)"},
                      KindCase{"Servable", ItemType::ServableItem, "SimpleItemInfoView", "Thing (Lvl 4)"},
                      KindCase{"Wrapped", ItemType::Wrapped, "DefaultInfoView", "Thing (Lvl 4)"},
                      KindCase{"Collectible", ItemType::Collectible, "DefaultInfoView", "Thing (Lvl 4)"},
                      KindCase{"Balloon", ItemType::Balloon, "DefaultInfoView", "Thing (Lvl 4)"},
                      KindCase{"Breakable", ItemType::BreakableSource, "DefaultInfoView", "Thing (Lvl 4)"},
                      KindCase{"FixedBreakable", ItemType::FixBreakableSource, "DefaultInfoView", "Thing (Lvl 4)"},
                      KindCase{"MaterialChest", ItemType::MaterialChest, "DefaultInfoView", "Thing"},
                      KindCase{"RewardSelection", ItemType::RewardSelection, "DefaultInfoView", "Thing"},
                      KindCase{"Box", ItemType::BoxItem, "BoxInfoView", "Box Item"},
                      KindCase{"TappedSource", ItemType::SimpleSource, "SourceInfoView", "Thing (Lvl 4)"},
                      KindCase{"AutomaticSource", ItemType::AutomaticSource, "SourceInfoView", "Thing (Lvl 4)"},
                      KindCase{"StaticChest", ItemType::StaticChestItem, "SpecialChestItemInfoView", "Thing (Lvl 4)"},
                      KindCase{"DynamicChest", ItemType::DynamicChestItem, "SpecialChestItemInfoView", "Thing (Lvl 4)"},
                      KindCase{"HeroChest", ItemType::HeroChestItem, "SpecialChestItemInfoView", "Thing"},
                      KindCase{"ItemChest", ItemType::ItemChestItem, "ItemChestInfoView", "Thing"},
                      KindCase{"Bubble", ItemType::Bubble, "BubbleInfoView", "Bubble Item"},
                      KindCase{"TimerSkipBooster", ItemType::TimerSkipBooster, "DefaultInfoView", "Thing (Lvl 4)"},
                      KindCase{"TapPlusBooster", ItemType::TapPlusBooster, "DefaultInfoView", "Thing (Lvl 4)"}),
    support::CaseName{});

TEST_F(InfoPanel, TappingItemsOnTheBoardDescribesEachAndAPlainOneOffersItsPrice) {
    EXPECT_EQ(current().gameObject().name(), "DescriptionInfoView");
    EXPECT_EQ(Description(), "Tap an item to see what it is. Drag two equal items together to merge them!");

    TapCell(FLATBREAD_CELL);
    EXPECT_EQ(current().gameObject().name(), "DefaultInfoView");
    EXPECT_EQ(Title(), "Flatbread (Lvl 3)");
    // The button carries the id of the item on show, and that id decides which chain its popup
    // opens.
    EXPECT_EQ(current().infoButton.Get()->itemId(), BAKERY_3);

    TapCell(BOX_CELL);
    EXPECT_EQ(current().gameObject().name(), "BoxInfoView");
    EXPECT_EQ(Description(), BoxInfoView::DESCRIPTION);

    TapCell(FARM_CRATE_CELL);
    EXPECT_EQ(Title(), "Farm Crate (Lvl 1)");
    // An idle source has the same view as a cooling one; just its timer and offers are missing.
    auto& source = static_cast<SourceInfoView&>(current());
    EXPECT_FALSE(source.timerText.Get()->gameObject().activeSelf());  // it can still spawn: no offer
    EXPECT_EQ(source.buttonController.Get()->GetActiveButton(), nullptr);

    TapCell(COIN_CELL);
    EXPECT_EQ(current().gameObject().name(), "DefaultInfoView");
    EXPECT_EQ(Title(), "Copper Coin (Lvl 1)");

    TapCell(WHEAT_CELL);
    // The cast is unchecked, so the view's name is asserted before the members of
    // SimpleItemInfoView are read.
    auto& plain = static_cast<SimpleItemInfoView&>(current());
    ASSERT_EQ(plain.gameObject().name(), "SimpleItemInfoView");
    EXPECT_EQ(Title(), "Wheat (Lvl 1)");
    EXPECT_TRUE(On(plain.sellButton));
    // The label shows what the player gains: Wheat sells for 1 coin, hence "+1".
    EXPECT_EQ(plain.sellCostText.Get()->text(), "+1");
    EXPECT_FALSE(On(plain.deleteButton));
    EXPECT_FALSE(On(plain.undoSellButton));
}

TEST_F(InfoPanel, ADeletableItemOffersRemovalOnlyAndAPlainOneWithoutAPriceNoButton) {
    auto& plain = *panel().GetView<SimpleItemInfoView>();
    // This item may be both sold and deleted, and deletion wins: the sell button stays hidden
    // although canSell is true.
    panel().ShowItemInfo(MakeItem(ItemType::SimpleItem, {19, 2}, true, true));
    EXPECT_TRUE(On(plain.deleteButton));
    EXPECT_FALSE(On(plain.sellButton));

    // With both flags false the same view is still used, but it must switch off the delete button
    // left on by the call before.
    panel().ShowItemInfo(MakeItem(ItemType::SimpleItem, {19, 2}, false, false));
    EXPECT_EQ(panel().currentActiveInfoView(), &plain);
    EXPECT_FALSE(On(plain.deleteButton));
    EXPECT_FALSE(On(plain.sellButton));
}

// A failed lookup must leave the panel as it was: the earlier view stays current and switched on,
// and the log names the kind that is missing.
TEST_F(InfoPanel, AViewKindNeverRegisteredShowsNothingAndSaysSo) {
    BaseInfoView* before = panel().currentActiveInfoView();
    support::LogCapture log;
    panel().ShowView<UnregisteredInfoView>(&MakeItem(ItemType::SimpleItem, {19, 2}, true, false));
    EXPECT_EQ(panel().currentActiveInfoView(), before);
    EXPECT_TRUE(before->gameObject().activeSelf());
    EXPECT_TRUE(log.Has("no UnregisteredInfoView is registered"));
}

// --- Selling and undoing through the panel ---------------------------------------------------------------

TEST_F(InfoPanel, SellThenUndoThroughThePanelGivesTheCoinsAndTakesThemBack) {
    // Follows one sale through its two states, pending and undone, and checks the coins, the saved
    // record, the buttons and the selection at each.
    auto& coins = *frame::DataManager::Coin();
    const int before = coins.Value();
    TapCell(WHEAT_CELL);
    auto& plain = static_cast<SimpleItemInfoView&>(current());
    ASSERT_EQ(plain.gameObject().name(), "SimpleItemInfoView");
    // Taken before the sale so that the undo can be compared with the whole saved record, not just
    // with the item's presence.
    const std::string record = probe::SavedRecord(game, WHEAT_CELL);

    TapWidget(plain.sellButton);
    EXPECT_EQ(coins.Value(), before + 1);
    EXPECT_TRUE(BoardItemHandler::Instance()->HasPendingSale());
    // The cell's record is cleared while the sale can still be undone; the undo has to write it
    // back.
    EXPECT_EQ(probe::SavedRecord(game, WHEAT_CELL), "");
    // The sell and undo buttons swap places in the same view, so plain remains the right reference
    // for the next tap.
    EXPECT_FALSE(On(plain.sellButton));
    EXPECT_TRUE(On(plain.undoSellButton));
    EXPECT_EQ(Description(), "Item sold. Changed your mind? Tap Undo to get it back.");
    EXPECT_EQ(Title(), "Wheat (Lvl 1)");  // the panel keeps the item while the sale can be undone

    // The coin goes back and the same record returns, so that selling and undoing leave no trace
    // in the save.
    TapWidget(plain.undoSellButton);
    EXPECT_EQ(coins.Value(), before);
    EXPECT_FALSE(BoardItemHandler::Instance()->HasPendingSale());
    EXPECT_EQ(probe::SavedRecord(game, WHEAT_CELL), record);
    EXPECT_TRUE(input::ItemSelectionHandler::IsOnBoard(CellAt(WHEAT_CELL).baseItem()));
    // The undo clears the selection: the default hint is back.
    EXPECT_EQ(current().gameObject().name(), "DescriptionInfoView");
    EXPECT_EQ(input::ItemSelectionHandler::Instance()->SelectedItem(), nullptr);
}

// Selecting another item makes the pending sale final: the coin stays, the cell stays empty and
// there is nothing left to undo. The panel moves on to the newly tapped item.
TEST_F(InfoPanel, ASaleIsKeptWhenThePlayerTouchesTheBoardAgain) {
    auto& coins = *frame::DataManager::Coin();
    const int before = coins.Value();
    TapCell(WHEAT_CELL);
    TapWidget(static_cast<SimpleItemInfoView&>(current()).sellButton);

    TapCell(FLATBREAD_CELL);
    EXPECT_EQ(coins.Value(), before + 1);
    EXPECT_FALSE(BoardItemHandler::Instance()->HasPendingSale());
    EXPECT_TRUE(CellAt(WHEAT_CELL).IsEmpty());
    EXPECT_EQ(Title(), "Flatbread (Lvl 3)");
}

// A booster selected after a plain item is described itself, with nothing to sell: a press where the
// plain item's sell button stood takes nothing off the board, neither the booster nor the plain item.
TEST_F(InfoPanel, ABoosterIsDescribedAndThePreviousItemsSellButtonTakesNothing) {
    auto& coins = *frame::DataManager::Coin();
    const int before = coins.Value();
    TapCell(WHEAT_CELL);
    auto& plain = static_cast<SimpleItemInfoView&>(current());
    ASSERT_TRUE(On(plain.sellButton));
    // Measured while the button is still on screen, since the later presses aim at this spot after
    // the button is gone.
    const engine::Vec2 sellAt = support::GameHarness::ScreenPointOf(*plain.sellButton.Get());
    BaseItem* wheat = CellAt(WHEAT_CELL).baseItem();

    // Each hint is a part of the description, searched for with find, so the rest of the text may
    // change freely.
    for (const auto& [cell, title, hint] : {std::tuple{HELPING_HAND_CELL, "Helping Hand (Lvl 1)", "Drop on a Farm Crate"},
                                            std::tuple{HOURGLASS_CELL, "Hourglass (Lvl 1)", "Drop on a cooling source"}}) {
        SCOPED_TRACE(title);
        BaseItem* booster = CellAt(cell).baseItem();
        TapCell(cell);
        // Confirms the booster itself was selected; otherwise the checks that nothing was sold
        // could pass without testing anything.
        ASSERT_EQ(input::ItemSelectionHandler::Instance()->SelectedItem(), booster);
        EXPECT_EQ(current().gameObject().name(), "DefaultInfoView");
        EXPECT_EQ(Title(), title);
        EXPECT_NE(Description().find(hint), std::string::npos) << Description();
        EXPECT_FALSE(On(plain.sellButton));
        EXPECT_FALSE(On(plain.deleteButton));

        // Twice: a first press would take it off, the second make that final.
        for (int press = 0; press < 2; ++press) {
            // Uses the bare screen point because TapWidget would refuse a button that is not
            // shown.
            game.TapAt(sellAt);
            game.Step(2);
        }
        EXPECT_EQ(CellAt(cell).baseItem(), booster);
        EXPECT_TRUE(input::ItemSelectionHandler::IsOnBoard(booster));
        EXPECT_EQ(CellAt(WHEAT_CELL).baseItem(), wheat);
        EXPECT_FALSE(BoardItemHandler::Instance()->HasPendingSale());
        // A removal is tracked apart from a sale, so both the pending sale and the deleted item
        // are checked.
        EXPECT_EQ(BoardItemHandler::Instance()->deletedItem(), nullptr);
        EXPECT_EQ(coins.Value(), before);
        // A non-empty record shows that the booster is still in the save as well as on the board.
        EXPECT_NE(probe::SavedRecord(game, cell), "");
    }
}

// A hidden plain view describes nothing: its buttons, pressed by anything, act on no former item.
TEST_F(InfoPanel, AHiddenPlainViewsButtonsTakeNothingOff) {
    // Wheat is shown in the plain view first, then a coin takes over the panel, which leaves the
    // plain view hidden with a former item to forget.
    TapCell(WHEAT_CELL);
    auto& plain = static_cast<SimpleItemInfoView&>(current());
    TapCell(COIN_CELL);
    ASSERT_NE(panel().currentActiveInfoView(), &plain);
    // Calls the handlers directly. A tap could not reach hidden buttons, and this test is about
    // the view holding no item, not about hit testing.
    plain.OnSellClick();
    plain.OnDeleteClick();
    EXPECT_FALSE(BoardItemHandler::Instance()->HasPendingSale());
    EXPECT_EQ(BoardItemHandler::Instance()->deletedItem(), nullptr);
    // Neither the former item nor the one now selected may be taken off.
    EXPECT_TRUE(input::ItemSelectionHandler::IsOnBoard(CellAt(WHEAT_CELL).baseItem()));
    EXPECT_TRUE(input::ItemSelectionHandler::IsOnBoard(CellAt(COIN_CELL).baseItem()));
}

// --- A bubble ------------------------------------------------------------------------------------------------

struct BubblePanelCase {
    const char* name;
    // Decides what the panel offers: the gem price and the video when true, a single free pop when
    // false.
    bool popLearnt;  // the free-bubble tutorial is complete
};

class InfoPanelBubble : public InfoPanel, public ::testing::WithParamInterface<BubblePanelCase> {
protected:
    // A bubbled Flour Bowl in an empty cell, selected with a tap.
    // The panel's view after the tap, when it is the bubble's.
    BubbleInfoView* SelectBubble() {
        // Makes a bubble that holds a Flour Bowl. When the factory returns nothing the method
        // returns null, and the test stops on that before it uses the view.
        BaseItem* bubble = ItemFactory::Instance()->GenerateItem(BAKERY_2, ItemType::Bubble);
        if (!bubble) return nullptr;
        CellAt(EMPTY_CELL).SetItem(*bubble, true);
        // A few frames let the new item settle in the cell before the tap aims at it.
        game.Step(5);
        TapCell(EMPTY_CELL);
        EXPECT_EQ(input::ItemSelectionHandler::Instance()->SelectedItem(), bubble);
        // Null when the tap brought up another view; the caller then prints that view's name.
        return dynamic_cast<BubbleInfoView*>(&current());
    }
};

TEST_P(InfoPanelBubble, SaysWhatABubbleIsWithItsTimerAndOffersOrTheFreePopWhileItIsLearnt) {
    const BubblePanelCase& c = GetParam();
    tutorial::Tutorial* popTutorial = nullptr;
    // Keeps the tutorial from starting by itself and taking over the screen, while it still counts
    // as not learnt. The pointer is kept so that it can be registered again before the pop.
    if (!c.popLearnt) popTutorial = support::KeepTutorialFromRunning(tutorial::TutorialType::FreeBubblePop);
    // Without a loaded video the ad button would be missing for a reason that has nothing to do
    // with the bubble.
    ASSERT_TRUE(game.StepUntil([] { return economy::AdManager::Instance()->IsRewardVideoAvailable(); }));

    BubbleInfoView* shown = SelectBubble();
    ASSERT_NE(shown, nullptr) << current().gameObject().name();
    BubbleInfoView& view = *shown;
    EXPECT_EQ(Title(), "Bubble Item");
    EXPECT_EQ(Description(), "Instantly claim your item with a pop, or let it open over time.");
    // The info button leads to the wrapped item's chain.
    EXPECT_EQ(view.infoButton.Get()->itemId(), BAKERY_2);
    EXPECT_TRUE(view.timerText.Get()->gameObject().activeInHierarchy());
    EXPECT_FALSE(view.timerText.Get()->text().empty());

    // The cast yields null both when no button is active and when the active one is not paid in
    // currency.
    auto* gems = dynamic_cast<economy::CurrencyPurchaseButton*>(view.buttonController.Get()->GetActiveButton());
    auto* ad = view.adButtonController.Get()->GetActiveButton();
    if (c.popLearnt) {
        ASSERT_NE(gems, nullptr);
        // The price is that of the item inside: 5 gems for a Flour Bowl.
        EXPECT_EQ(gems->_text.Get()->text(), "5");
        EXPECT_NE(ad, nullptr);  // the sample's Flour Bowl may be freed by a video
        EXPECT_FALSE(On(view.freeButton));
        return;
    }
    // The free pop replaces the paid offers; it is not shown beside them.
    EXPECT_EQ(gems, nullptr);
    EXPECT_EQ(ad, nullptr);
    ASSERT_TRUE(On(view.freeButton));

    // The free pop frees the Flour Bowl into the bubble's cell; the next bubble is paid for. Popping it
    // marks the bubble's tutorial learnt (back in the registry, as while its board is up).
    ASSERT_NE(popTutorial, nullptr);
    // Has to come before the tap, because the pop marks the tutorial complete through the manager,
    // which the last check reads.
    tutorial::TutorialManager::Instance()->RegisterTutorial(*popTutorial);
    const int gemsBefore = frame::DataManager::Gems()->Value();
    TapWidget(view.freeButton);
    // Half a second of frames for the bubble to give way to its item.
    game.Step(30);
    ASSERT_NE(CellAt(EMPTY_CELL).baseItem(), nullptr);
    // The item keeps its id and changes kind from Bubble to ServableItem; the unchanged gem count
    // shows that the pop cost nothing.
    EXPECT_EQ(CellAt(EMPTY_CELL).baseItem()->itemType(), ItemType::ServableItem);
    EXPECT_EQ(CellAt(EMPTY_CELL).baseItem()->itemId(), BAKERY_2);
    EXPECT_EQ(frame::DataManager::Gems()->Value(), gemsBefore);
    EXPECT_TRUE(tutorial::TutorialManager::Instance()->IsTutorialComplete(tutorial::TutorialType::FreeBubblePop));
}

// PopLearnt ends at the early return after the paid offers; FirstPop goes on to pop the bubble.
INSTANTIATE_TEST_SUITE_P(Board, InfoPanelBubble,
                         ::testing::Values(BubblePanelCase{"PopLearnt", true}, BubblePanelCase{"FirstPop", false}),
                         support::CaseName{});

// --- A cooling source's recharge offer ---------------------------------------------------------------------

struct RechargeCase {
    const char* name;
    // With 8 videos allowed, 7 watched leave one and 8 leave none, so the two cases stand on
    // either side of the limit.
    int adsWatchedBefore;  // of the placement's 8 per period
    bool adOffered;
};

class InfoPanelRecharge : public InfoPanel, public ::testing::WithParamInterface<RechargeCase> {};

TEST_P(InfoPanelRecharge, ACoolingSourceOffersGemsAndTheVideoOnlyWithinItsLimit) {
    const RechargeCase& c = GetParam();
    auto& limits = *economy::ads::AdLimitManager::Instance();
    // The counts in the table hold only if the placement starts with videos left.
    ASSERT_TRUE(limits.IsAdAvailable(economy::AdPlacement::SourceRecharge));
    for (int i = 0; i < c.adsWatchedBefore; ++i) limits.OnAdWatched(economy::AdPlacement::SourceRecharge);
    // Waits for a loaded video so that a missing ad button can come from the limit alone.
    ASSERT_TRUE(game.StepUntil([] { return economy::AdManager::Instance()->IsRewardVideoAvailable(); }));

    TapCell(FARM_CRATE_CELL);
    auto& source = *static_cast<sources::SimpleSourceItem*>(CellAt(FARM_CRATE_CELL).baseItem());
    // Starts the cooldown directly instead of emptying the source with taps. The source is already
    // selected, so the view must pick up the change while it is on show.
    source.StartCooldown();
    game.Step(1);

    auto& view = static_cast<SourceInfoView&>(current());
    ASSERT_EQ(view.gameObject().name(), "SourceInfoView");
    EXPECT_TRUE(view.timerText.Get()->gameObject().activeInHierarchy());
    EXPECT_EQ(view.timerText.Get()->text(), "15m 0s");  // the next stack's cooldown
    auto* gems = dynamic_cast<economy::CurrencyPurchaseButton*>(view.buttonController.Get()->GetActiveButton());
    ASSERT_NE(gems, nullptr);
    // Compared with the source's own cost rather than a fixed number, so a change of price in the
    // data does not break the test.
    EXPECT_EQ(gems->_text.Get()->text(), std::to_string(source.RechargeCost()->currencyData.quantity));
    // The gem offer is required in both cases; just the video depends on the limit.
    EXPECT_EQ(view.adButtonController.Get()->GetActiveButton() != nullptr, c.adOffered);

    // The timer follows the time left.
    game.Step(FRAMES_PER_SECOND * 61);
    // 61 seconds have run, so about 900 - 61 = 839 seconds remain, well under the bound of 870.
    // The label is then compared with the formatted remaining time instead of a fixed text, which
    // would depend on the exact frame.
    EXPECT_LT(source.RemainingTime().TotalSeconds(), 15 * 60 - 30);
    EXPECT_EQ(view.timerText.Get()->text(), frame::Extension::FormatString(source.RemainingTime()));
}

INSTANTIATE_TEST_SUITE_P(Board, InfoPanelRecharge,
                         ::testing::Values(RechargeCase{"VideosLeft", 7, true}, RechargeCase{"AllWatched", 8, false}),
                         support::CaseName{});

TEST_F(InfoPanel, GemsFromThePanelRechargeTheSourceAtOnce) {
    // Gives the player gems to pay with, so that the tap completes the purchase.
    frame::DataManager::Instance()->AddCurrency(frame::CurrencyConstants::GEMS_ID, 50);
    TapCell(FARM_CRATE_CELL);
    auto& source = *static_cast<sources::SimpleSourceItem*>(CellAt(FARM_CRATE_CELL).baseItem());
    source.StartCooldown();
    game.Step(1);
    auto& view = static_cast<SourceInfoView&>(current());
    // Fetched after the cooldown has started; before that the controller has no active button.
    auto* gems = view.buttonController.Get()->GetActiveButton();
    ASSERT_NE(gems, nullptr);

    // A real tap on the offer: payment, recharge and the view's refresh all have to follow from
    // it.
    game.Tap(gems->gameObject());
    game.Step(2);
    EXPECT_TRUE(source.CanSpawn());
    // Once the source can spawn again the view goes back to its idle form, with no timer and no
    // offer.
    EXPECT_FALSE(view.timerText.Get()->gameObject().activeSelf());
    EXPECT_EQ(view.buttonController.Get()->GetActiveButton(), nullptr);
}

// --- The chain popup ---------------------------------------------------------------------------------------

struct SlotState {
    bool on, locked, highlighted;
};

// Reads each object's own flag, not whether it is visible in the hierarchy. A slot can therefore
// still count as on inside a hidden category. The index must be below the number of slots, since
// it is not checked.
SlotState StateOf(const BaseInfoCategory& category, size_t i) {
    const InfoSimpleItemView& slot = *category.chainItemViews[i].Get();
    return {slot.gameObject().activeSelf(), slot.lockedGO.Get()->activeSelf(), slot.selectedBG.Get()->activeSelf()};
}

// Returns the first active popup in the handler's list, or null when none is open. With several
// open it does not tell which came last.
MainItemInfoVIew* OpenPopup() {
    for (const auto& ref : InfoHandler::Instance()->mainItemInfoViews)
        if (ref.Get()->IsActive()) return ref.Get();
    return nullptr;
}

TEST_F(InfoPanel, TheInfoButtonOpensTheChainWithLocksForTiersNotYetMade) {
    TapCell(FLATBREAD_CELL);
    game.Tap(current().infoButton.Get()->gameObject());
    game.Step(2);
    MainItemInfoVIew* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The popup's heading is the bare name; the level stands in its own text, checked below.
    EXPECT_EQ(popup->_itemName.Get()->text(), "Flatbread");

    const InfoChainCategory& chain = *popup->infoChainCategory.Get();
    EXPECT_TRUE(chain.gameObject().activeSelf());
    EXPECT_EQ(chain.itemTierText.Get()->text(), "Level 3");
    // Made: Bakery 1 (a new player's collection holds it); the boxed Bakery 2 and 4 are not made until
    // their boxes open; 3 is the item itself.
    const std::vector<bool> locked = {false, true, false, true, true, true, true, true, true, true};
    // Runs over the slots the popup has, not just the chain's ten levels, so the spare slots are
    // checked to be off.
    for (size_t i = 0; i < chain.chainItemViews.size(); ++i) {
        const SlotState s = StateOf(chain, i);
        SCOPED_TRACE("tier " + std::to_string(i + 1));
        EXPECT_EQ(s.on, i < locked.size());
        // Locks and highlights mean nothing on a slot that is off.
        if (!s.on) continue;
        EXPECT_EQ(s.locked, locked[i]);
        // Index 2 is level 3, the Flatbread that was tapped.
        EXPECT_EQ(s.highlighted, i == 2);
    }
    // Made by: the Farm Crate on the board as itself, the bigger farms (not made yet) as they are.
    const InfoGenerateByCategory& madeBy = *popup->infoGenerateByCategory.Get();
    EXPECT_TRUE(madeBy.gameObject().activeSelf());
    // The ids run from {51, 1} to {51, 5}, in order of level.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(madeBy.chainItemViews[i].Get()->itemId(), (ItemId{51, int32_t(i + 1)}));
    // Flatbread gives no items, so the category for what an item generates stays off.
    EXPECT_FALSE(popup->infoGeneratesCategory.Get()->gameObject().activeSelf());

    game.Tap(*popup->gameObject().FindChild("Panel")->FindChild("Close"));
    // The popup takes some frames to close; it is still active right after the tap.
    game.Step(30);
    EXPECT_FALSE(popup->IsActive());
    // Closing has to clear the popup, because the same instances are used again: categories and
    // slots are switched off one by one and the list of categories is emptied.
    EXPECT_FALSE(chain.gameObject().activeSelf());
    EXPECT_FALSE(StateOf(chain, 0).on);
    EXPECT_TRUE(popup->baseInfoCategories.empty());
}

TEST_F(InfoPanel, ASourcesPopupShowsWhatItGivesAndEveryInstanceOpenShowsNothingMore) {
    auto& handler = *InfoHandler::Instance();
    // Opens the popup by id without a tap, so no item on the board needs to be selected.
    handler.ShowInfo({51, 1});
    game.Step(1);
    MainItemInfoVIew* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->infoChainCategory.Get()->gameObject().activeSelf());
    const InfoGeneratesCategory& gives = *popup->infoGeneratesCategory.Get();
    ASSERT_TRUE(gives.gameObject().activeSelf());
    EXPECT_EQ(gives.chainItemViews[0].Get()->itemId(), (ItemId{16, 1}));
    EXPECT_EQ(gives.chainItemViews[1].Get()->itemId(), (ItemId{16, 2}));
    // The Farm Crate gives two items, so the third slot must be off.
    EXPECT_FALSE(StateOf(gives, 2).on);
    EXPECT_FALSE(popup->infoGenerateByCategory.Get()->gameObject().activeSelf());

    // Starts at 1 because one popup is already open; each further call takes a free instance until
    // none is left.
    for (size_t open = 1; open < handler.mainItemInfoViews.size(); ++open) handler.ShowInfo({16, 1});
    game.Step(1);
    const std::string before = handler.mainItemInfoViews.back().Get()->_itemName.Get()->text();
    // With no free instance the request is dropped: Green Apple must not appear in any popup, nor
    // may the last one be overwritten.
    handler.ShowInfo({17, 2});
    game.Step(1);
    for (const auto& ref : handler.mainItemInfoViews) EXPECT_NE(ref.Get()->_itemName.Get()->text(), "Green Apple");
    EXPECT_EQ(handler.mainItemInfoViews.back().Get()->_itemName.Get()->text(), before);
}

// A chest that gives what it holds once shows that, with no chain of its own and no level: the Material
// Crate lists every material item it may give, since it decides which when it is opened.
TEST_F(InfoPanel, AOneTimeChestsPopupShowsWhatItGivesAndNoChain) {
    // One row per chest; the cells are those of the sample start layout.
    struct ChestCase {
        const char* name;
        CellId cell;
        std::vector<ItemId> gives;  // empty: not checked one by one
    };
    const std::vector<ChestCase> cases = {
        {"MaterialCrate", {6, 5}, {{201, 1}, {201, 2}, {202, 1}, {202, 2}, {203, 1}, {203, 2}}},
        {"HeroChest", {5, 3}, {{18, 2}, {22, 2}, {23, 2}}},
        {"ItemChest", {3, 3}, {}},
    };
    // The chests share one booted game, so each round has to close its popup before the next
    // begins.
    for (const ChestCase& c : cases) {
        SCOPED_TRACE(c.name);
        TapCell(c.cell);
        // TapWidget takes a Ref, so the raw object pointer is turned into a temporary one for the
        // call.
        TapWidget(&current().infoButton.Get()->gameObject());
        MainItemInfoVIew* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_itemName.Get()->text(), CellAt(c.cell).baseItem()->baseItemDataSO()->itemName);
        const InfoChainCategory& chain = *popup->infoChainCategory.Get();
        // Both the chain and its level text must be off, as a popup used before could have left
        // either of them on.
        EXPECT_FALSE(chain.gameObject().activeSelf());
        EXPECT_FALSE(chain.itemTierText.Get()->gameObject().activeSelf());
        const InfoGeneratesCategory& gives = *popup->infoGeneratesCategory.Get();
        ASSERT_TRUE(gives.gameObject().activeSelf());
        // Checked for the item chest too, whose list is left out of the table: it must still show
        // at least one item.
        EXPECT_TRUE(StateOf(gives, 0).on);
        for (size_t i = 0; i < c.gives.size(); ++i) EXPECT_EQ(gives.chainItemViews[i].Get()->itemId(), c.gives[i]) << i;
        // The slot after the last expected item must be off, so extra items fail the test. For the
        // Material Crate's six items that is index 6.
        if (!c.gives.empty()) {
            EXPECT_FALSE(StateOf(gives, c.gives.size()).on);
        }
        game.Tap(*popup->gameObject().FindChild("Panel")->FindChild("Close"));
        game.Step(30);
        // OpenPopup returns the first active popup, so one still open here would be mistaken for
        // the next chest's.
        ASSERT_FALSE(popup->IsActive());
    }
}

TEST_F(InfoPanel, AChainLongerThanTheSlotsShowsTheFirstOnesAndSaysSo) {
    auto& handler = *InfoHandler::Instance();
    // The number of slots is read from the popup itself, so the test still overfills it if the
    // layout gains or loses some.
    const size_t slots = handler.mainItemInfoViews.front().Get()->infoChainCategory.Get()->chainItemViews.size();
    // Built by hand with just a chain and no lists of sources or products, and passed to the
    // handler in place of looked-up data.
    ItemInfoData data{{16, 1}, "Wheat", {}, {}};
    // Two entries more than fit. The level cycles through 1 to 10 (i = 9 gives 10, i = 10 gives 1
    // again), so that each id stays within the chain's ten levels.
    for (size_t i = 0; i < slots + 2; ++i) data.chainIds.push_back({16, int32_t(i % 10 + 1)});
    support::LogCapture log;
    handler.ShowSimpleItemInfo(data);
    game.Step(1);
    MainItemInfoVIew* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    const InfoChainCategory& chain = *popup->infoChainCategory.Get();
    // The overflow must neither hide the slots that can be filled nor stop the popup from opening.
    for (size_t i = 0; i < slots; ++i) EXPECT_TRUE(StateOf(chain, i).on);
    EXPECT_TRUE(log.Has("the first " + std::to_string(slots) + " are shown"));
}

}  // namespace
