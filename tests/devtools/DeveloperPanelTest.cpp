// The developer panel on the real game: its hidden gate, its grants, and the autoplay bot's actions on
// the board.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>

#include "board/BaseItem.hpp"
#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/Cell.hpp"
#include "devtools/AutoActions.hpp"
#include "devtools/BoardGrants.hpp"
#include "devtools/HiddenActivatorUtility.hpp"
#include "devtools/ItemUtility.hpp"
#include "economy/currency/Currency.hpp"
#include "economy/currency/CurrencyCoin.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/util/DeviceManager.hpp"
#include "orders/BaseOrder.hpp"
#include "orders/ui/BaseOrderView.hpp"
#include "support/GameHarness.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"

namespace dunmere::devtools {
namespace {

constexpr board::ItemId TOOLS_1{19, 1};  // a plain item no order asks for
constexpr board::ItemId COIN_PURSE_1{23, 1};

// Every test gets its own booted game. The panel and activator pointers are borrowed from that
// game's world and hold only while it lives. A failed ASSERT in SetUp keeps the test body from
// running, so the tests use both pointers without a null check.
class DeveloperPanel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.BootToBoard());
        panel = ItemUtility::Instance();
        ASSERT_NE(panel, nullptr);
        activator = game.world().FindObjectOfType<HiddenActivatorUtility>(true);
        ASSERT_NE(activator, nullptr);
    }
    // Puts this device's own id on the developer list, or empties the list, so the gate is decided
    // by its usual look-up.
    void BeDeveloper(bool developer) {
        frame::DeviceManager::Instance()->SetDeviceIds(
            developer ? std::vector<std::string>{frame::DeviceManager::GetDeviceID()} : std::vector<std::string>{});
    }
    bool PanelShown() const { return panel->utilityRoot->activeSelf(); }
    // Goes round the tap gate by switching the root on directly, for tests that are about the
    // panel's contents. The device is still made a developer first.
    void OpenPanel() {
        BeDeveloper(true);
        panel->utilityRoot->SetActive(true);
        panel->OnItemUtilityClick();
    }
    // Picks by the visible text, so the order of the options does not matter. FAIL leaves only
    // this function: the test is marked as failed, but its caller carries on with the old choice.
    static void Choose(engine::Ref<engine::ui::Dropdown>& dropdown, const std::string& option) {
        for (std::size_t i = 0; i < dropdown->options.size(); ++i)
            if (dropdown->options[i].text == option) return dropdown->SetValue(int(i));
        FAIL() << "no option " << option;
    }
    static std::vector<board::BaseItem*> Items() { return board::BoardItemHandler::Instance()->GetBoardItems(); }
    // Counts one form of an item, so a bubble is not taken for a plain item of the same id. The
    // overload without a type counts every form.
    static int CountOf(board::ItemId id, board::ItemType type) {
        int n = 0;
        for (board::BaseItem* item : Items()) n += item->itemId() == id && item->itemType() == type;
        return n;
    }
    static int CountOf(board::ItemId id) {
        int n = 0;
        for (board::BaseItem* item : Items()) n += item->itemId() == id;
        return n;
    }
    // Needs a loaded board, because the spawn origin is dereferenced unchecked. As in Choose, a
    // failure here ends this helper and not the test.
    static void Spawn(board::ItemId id) { ASSERT_TRUE(SpawnItem(id, *SpawnOrigin())); }

    support::GameHarness game;
    ItemUtility* panel = nullptr;
    HiddenActivatorUtility* activator = nullptr;
};

struct GateCase {
    const char* name;
    bool developer;
    int tapsBefore;      // taps, then the pause
    double pauseSeconds;
    int tapsAfter;
    bool opens;
};

TEST_F(DeveloperPanel, OpensOnTheFifteenthTapWithinFifteenSecondsOnADeveloperDevice) {
    // The two cases with a pause differ only in its length. After 15.5 seconds the fifteenth tap
    // falls outside the window that the first taps opened. After 10 seconds it still counts, with
    // five seconds left over for the taps themselves.
    const GateCase cases[] = {
        {"fourteen taps", true, 14, 0, 0, false},
        {"fifteen taps", true, 15, 0, 0, true},
        {"sixteen taps", true, 16, 0, 0, true},
        {"fourteen taps, a pause past the window, one more", true, 14, 15.5, 1, false},
        {"fourteen taps, a pause within the window, one more", true, 14, 10, 1, true},
        {"fifteen taps on another device", false, 15, 0, 0, false},
    };
    for (const GateCase& c : cases) {
        // The cases share one game, so a panel opened by the case before must be closed, or the
        // next one would seem to open it.
        panel->CloseUtility();
        game.Step(int(16 / support::GameHarness::FrameSeconds));  // any earlier window ends
        BeDeveloper(c.developer);
        for (int i = 0; i < c.tapsBefore; ++i) game.Tap(activator->gameObject());
        game.Step(int(c.pauseSeconds / support::GameHarness::FrameSeconds));
        for (int i = 0; i < c.tapsAfter; ++i) game.Tap(activator->gameObject());
        game.Step();
        EXPECT_EQ(PanelShown(), c.opens) << c.name;
        // On another device the taps are not even counted, so none are left over should the device
        // become a developer's later.
        if (!c.developer) EXPECT_EQ(activator->clickCount, 0) << c.name;
    }
}

TEST_F(DeveloperPanel, CountsSessionsAndSpends) {
    EXPECT_EQ(ItemUtility::TotalSessionCount(), 1);
    // Compares with an earlier reading, so gems spent before this point do not matter.
    const int before = ItemUtility::TotalGemsSpend();
    frame::DataManager::Gems()->Remove(3);
    EXPECT_EQ(ItemUtility::TotalGemsSpend(), before + 3);
}

// The steps work the panel as a tester would. The check runs some frames later, once the grant has
// reached the board or the balance.
struct GrantCase {
    const char* name;
    std::function<void(DeveloperPanel&, ItemUtility&)> steps;
    std::function<void()> check;
};

TEST_F(DeveloperPanel, GrantsWhatIsChosenAndIgnoresAmountsOutOfRange) {
    OpenPanel();
    panel->CleanBoard();
    game.Step();
    ASSERT_TRUE(Items().empty());
    // The balances are read once, before any case runs. The checks expect exactly 250 coins and 3
    // bricks more, so no case before them may change either.
    const int coins = frame::DataManager::Coin()->Value();
    const int bricks = frame::DataManager::GetMaterialValue(201);

    auto chooseItem = [](const char* category, const char* tier, const char* form) {
        auto* p = ItemUtility::Instance();
        Choose(p->_categoryDropDown, category);
        Choose(p->_itemLevelDropDown, tier);
        Choose(p->_itemTypeDropDown, form);
    };
    auto typeAmount = [](engine::Ref<engine::ui::InputField>& field, engine::Ref<engine::ui::Dropdown>& dropdown,
                         const char* option, const char* amount) {
        Choose(dropdown, option);
        field->SetText(amount);
    };
    // Takes the category's name from the panel's own table, so renaming it there does not break
    // the test. The cases capture this string by reference, so it has to outlive them.
    const std::string bakery = panel->centralIDSO.GetNameFromId(16);
    // The order matters, as the cases run on one board. The first three use tiers 3, 2 and 4, so
    // their items can stay together and each count is still 1. The whole chain has to clean up
    // first, or tiers 2 to 4 would be counted twice.
    const GrantCase cases[] = {
        {"a plain item of the chosen tier",
         [&](DeveloperPanel&, ItemUtility& p) {
             chooseItem(bakery.c_str(), "3", "Simple");
             p.OnGenerateButtonClick();
         },
         [] { EXPECT_EQ(CountOf({16, 3}), 1); }},
        {"a bubble",
         [&](DeveloperPanel&, ItemUtility& p) {
             chooseItem(bakery.c_str(), "2", "Bubble");
             p.OnGenerateButtonClick();
         },
         [] { EXPECT_EQ(CountOf({16, 2}, board::ItemType::Bubble), 1); }},
        {"a wrapped item",
         [&](DeveloperPanel&, ItemUtility& p) {
             chooseItem(bakery.c_str(), "4", "Wrapped");
             p.OnGenerateButtonClick();
         },
         [] { EXPECT_EQ(CountOf({16, 4}, board::ItemType::Wrapped), 1); }},
        {"the whole chain",
         [&](DeveloperPanel&, ItemUtility& p) {
             p.CleanBoard();
             chooseItem(bakery.c_str(), "1", "Simple");
             p.OnGenerateAllButtonClick();
         },
         [] {
             for (int tier = 1; tier <= 10; ++tier) EXPECT_EQ(CountOf({16, tier}), 1) << tier;
         }},
        {"nothing once the category is back on None",
         [&](DeveloperPanel&, ItemUtility& p) {
             p.CleanBoard();
             p._categoryDropDown->SetValue(0);
             p._itemLevelDropDown->SetValue(0);
             p.OnItemLevelChange(0);
             p.OnGenerateButtonClick();
         },
         [&] {
             // The button is hidden, yet the steps above called its handler anyway, so the handler
             // itself must refuse to spawn without a category.
             EXPECT_TRUE(Items().empty());
             EXPECT_FALSE(panel->_generateButton->activeSelf());
         }},
        {"coins", [&](DeveloperPanel&, ItemUtility& p) {
             typeAmount(p.currencyInputField, p.currencyDropdown, "Coins", "250");
             p.OnAddCurrencyClick();
         },
         [&] { EXPECT_EQ(frame::DataManager::Coin()->Value(), coins + 250); }},
        {"materials", [&](DeveloperPanel&, ItemUtility& p) {
             typeAmount(p.materialInputField, p.materialDropdown, "Bricks", "3");
             p.OnAddMaterialClick();
         },
         [&] { EXPECT_EQ(frame::DataManager::GetMaterialValue(201), bricks + 3); }},
        {"a hero", [&](DeveloperPanel&, ItemUtility& p) {
             Choose(p.heroInviteDropdown, "CaptainDrell");
             p.InviteHeroClick();
         },
         [] { EXPECT_TRUE(town::discovery::DiscoveryHeroManager::Instance()->IsHeroUnlocked(6)); }},
    };
    for (const GrantCase& c : cases) {
        c.steps(*this, *panel);
        // Gives the grant a few frames to take effect before it is checked.
        game.Step(5);
        SCOPED_TRACE(c.name);
        c.check();
    }

    // Amounts that are not whole numbers of 1 to the currencies' highest value give nothing and say why
    // (the field itself keeps only signs and digits).
    const int now = frame::DataManager::Coin()->Value();
    for (const char* amount : {"0", "-5", "2000000000", "99999999999999999999"}) {
        Choose(panel->currencyDropdown, "Coins");
        panel->currencyInputField->SetTextWithoutNotify(amount);
        // Cleared on each pass, so the reason shown for the previous amount cannot stand in for
        // this one.
        panel->statusText->SetText("");
        panel->OnAddCurrencyClick();
        EXPECT_EQ(frame::DataManager::Coin()->Value(), now) << amount;
        EXPECT_NE(panel->statusText->text(), "") << amount;
    }
    // 2000000000 fits an int and is refused for being above the limit, while the twenty-digit
    // amount does not fit even 64 bits. A leading plus sign is refused as well, although 5 alone
    // would be in range.
    for (const char* amount : {"", "0", "-5", "+5", "1.5", "abc", "2000000000", "99999999999999999999"})
        EXPECT_FALSE(ItemUtility::ReadAmount(amount)) << amount;
    // The upper limit is itself allowed.
    EXPECT_EQ(ItemUtility::ReadAmount("1000000000"), 1000000000);
}

TEST_F(DeveloperPanel, GameSpeedStaysAtOneOrMore) {
    OpenPanel();
    panel->IncreaseTimeScale();
    panel->IncreaseTimeScale();
    EXPECT_EQ(engine::Time::timeScale, 3);
    // Five steps down are more than the two that led up to 3, so the speed has to stop at 1 rather
    // than reach zero or less.
    for (int i = 0; i < 5; ++i) panel->DecreaseTimeScale();
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(DeveloperPanel, LogViewerShowsTheLatestLines) {
    OpenPanel();
    // Logged before the viewer is opened, so the viewer must show lines from before it came up and
    // not just new ones.
    spdlog::info("a line the tester looks for");
    panel->ShowReporter();
    EXPECT_TRUE(panel->logView->activeSelf());
    EXPECT_FALSE(panel->mainView->activeSelf());
    EXPECT_NE(panel->logText->text().find("a line the tester looks for"), std::string::npos);
}

TEST_F(DeveloperPanel, BotMergesCollectsAndServes) {
    OpenPanel();
    panel->CleanBoard();
    // Lets the removal of the old items finish before new ones are spawned.
    game.Step();
    Spawn(TOOLS_1);
    Spawn(TOOLS_1);
    Spawn(COIN_PURSE_1);
    game.Step(60);

    // The actions work in two steps: CanExecute looks for a target and keeps it in the action, and
    // Execute acts on what was kept. Execute is therefore called only after a CanExecute that
    // returned true.
    MergeItemsAction merge;
    merge.itemFindMaps = {{board::ItemType::SimpleItem, board::ItemType::SimpleItem}};
    ASSERT_TRUE(merge.CanExecute());
    EXPECT_TRUE(merge.Execute());
    game.Step(5);
    // Both items of the pair are used up and one item of the next tier takes their place.
    EXPECT_EQ(CountOf(TOOLS_1), 0);
    EXPECT_EQ(CountOf(TOOLS_1.Next()), 1);

    CollectableItemCollectAction collect;
    // Read after the merge and just before collecting, so the rise below comes from the purse. The
    // check asks only for more coins, not for a certain amount.
    const int coins = frame::DataManager::Coin()->Value();
    ASSERT_TRUE(collect.CanExecute());
    EXPECT_TRUE(collect.Execute());
    game.Step(120);
    EXPECT_EQ(CountOf(COIN_PURSE_1), 0);
    EXPECT_GT(frame::DataManager::Coin()->Value(), coins);

    SpawnOrderItemsAction fill;
    ASSERT_TRUE(fill.CanExecute());
    // Keeps the order itself, because its card may be gone by the time the served state is
    // checked.
    auto order = fill.nonReadyOrderView->Order();
    EXPECT_TRUE(fill.Execute());
    game.Step(60);
    OrderServeAction serve;
    // The serve action looks for its own order. The last check holds only if it found the one that
    // was filled above.
    ASSERT_TRUE(serve.CanExecute());
    EXPECT_TRUE(serve.Execute());
    game.Step(240);
    EXPECT_TRUE(order->IsServed());
}

TEST_F(DeveloperPanel, BotLeavesADestroyedTargetAlone) {
    OpenPanel();
    panel->CleanBoard();
    game.Step();
    Spawn(TOOLS_1);
    Spawn(TOOLS_1);
    game.Step(60);
    MergeItemsAction merge;
    merge.itemFindMaps = {{board::ItemType::SimpleItem, board::ItemType::SimpleItem}};
    ASSERT_TRUE(merge.CanExecute());
    // Destroys the target between the search and the action, as can happen in play when something
    // else removes the item first.
    merge.firstItem->SelfDestroy();
    game.Step();
    EXPECT_FALSE(merge.Execute());
    // The other item of the pair must stay untouched: a refused merge uses up nothing.
    EXPECT_EQ(CountOf(TOOLS_1), 1);
    EXPECT_EQ(CountOf(TOOLS_1.Next()), 0);

    ChestTapAction tap;
    tap.itemIds = {TOOLS_1};
    ASSERT_TRUE(tap.CanExecute());
    board::BaseItem* target = tap.availableChest.Get();
    // No frame passes between this and Execute, so the action must notice a target destroyed
    // within the same frame.
    target->SelfDestroy();
    EXPECT_FALSE(tap.Execute());
}

TEST_F(DeveloperPanel, BotPlaysUntilTheBoardUnloads) {
    OpenPanel();
    panel->IncreaseTimeScale();
    panel->IncreaseTimeScale();
    panel->IncreaseTimeScale();
    panel->StartAutoAction();
    EXPECT_TRUE(panel->IsAutoPlaying());
    // Remembers each order that was ever seen on a card, since a served one may leave its card
    // before the next look. Weak pointers keep the list from holding orders alive, and an order
    // that is already gone is skipped. Repeated entries do no harm.
    std::vector<std::weak_ptr<orders::BaseOrder>> seen;
    const bool served = game.StepUntil(
        [&] {
            for (orders::ui::BaseOrderView* card : OrderCards()) seen.push_back(card->Order());
            for (const auto& order : seen)
                if (auto o = order.lock(); o && o->IsServed()) return true;
            return false;
        },
        60 * 60);
    EXPECT_TRUE(served);
    EXPECT_TRUE(panel->IsAutoPlaying());
    // Nothing here tells the bot to stop. Leaving for the town unloads the board, and autoplay
    // must end by itself within the next five seconds.
    ASSERT_TRUE(game.WalkToTown());
    game.Step(int(5 / support::GameHarness::FrameSeconds));
    EXPECT_FALSE(panel->IsAutoPlaying());
    EXPECT_EQ(board::BoardManager::Instance(), nullptr);
}

}  // namespace
}  // namespace dunmere::devtools
