// The reward widgets, the economy popups' rules and the split-value flight's shares.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/ContentReader.hpp"
#include "economy/EconomyTestWorld.hpp"
#include "economy/RewardKinds.hpp"
#include "economy/chests/ChestManager.hpp"
#include "economy/ui/CurrencyAnimation.hpp"
#include "economy/ui/EconomyPopups.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "economy/ui/TopbarView.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/World.hpp"

using namespace dunmere;
using namespace dunmere::economy::ui;
using engine::ui::RectTransform;

namespace {

// Frames advance at a fixed 1/60 s, so the frame counts in these tests read as time: 30 frames is
// half a second, 90 is 1.5 s.
struct UiWorld : support::EconomyTestWorld {
    engine::GameObject* Ui(const std::string& name, engine::GameObject* parent = nullptr) {
        // Without a parent the object becomes a root of the persistent scene; with one it is
        // created beneath it.
        return parent ? engine::ui::CreateUIObject(parent, name) : engine::ui::CreateUIObject(world->PersistentScene(), name);
    }
    engine::ui::Text& TextOn(engine::GameObject& parent) { return Ui("Text", &parent)->AddComponent<engine::ui::Text>(); }
    void Frames(int n) { world->StepFrames(n, 1.0 / 60.0); }
};

TEST(RewardWidgets, PerfectFillMovesTheRightEdge) {
    UiWorld w;
    engine::GameObject* bar = w.Ui("Bar");
    auto& fill = bar->AddComponent<UIPerfectFill>();
    fill._rectTransform = RectTransform::Of(*w.Ui("Fill", bar));
    fill.totalWidth = 400;
    // The edge offset is (amount - 1) * totalWidth with the amount held to 0..1: 0.25 gives -0.75
    // * 400 = -300, while 2 and -1 land on the same edges as 1 and 0.
    const std::pair<float, float> cases[] = {{0.25f, -300}, {1, 0}, {0, -400}, {2, 0}, {-1, -400}};
    for (auto [amount, edge] : cases) {
        fill.Fill(amount);
        EXPECT_FLOAT_EQ(fill.RightEdgeOffset(), edge) << amount;
        // Only the edge is clamped; the raw amount, even 2 or -1, stays readable.
        EXPECT_FLOAT_EQ(fill.FillValue(), amount);  // stored as given
    }
    // Half the width at one bar width per second: half a second.
    fill.Fill(0.5f);
    bool done = false;
    fill.FillAnimation(1, 1, [&] { done = true; });
    // 27 frames is 0.45 s, just short of the half second; the next 5 bring it to about 0.53 s, so
    // the callback has to fire inside that narrow window.
    w.Frames(27);
    EXPECT_FALSE(done);
    w.Frames(5);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(fill.RightEdgeOffset(), 0);
}

// Builds a chest tooltip with a chosen number of rows over a small catalogue of its own. The
// catalogue is shared static state, so the constructor replaces it and the destructor has to put
// the real one back.
struct TooltipWorld : UiWorld {
    ChestRewardInfoView* tooltip = nullptr;
    std::vector<ChestRewardDescription*> rows;

    explicit TooltipWorld(int rowCount) {
        economy::chests::ChestCatalogue::SetGame(economy::chests::ChestCatalogue::Parse(data::ContentReader::Parse(R"({
            "rewardSprites": [{"itemId": 4, "sprite": "emoji:🪙"}],
            "categories": [{"categoryId": 23, "chests": [{"kind": "HeroCurrencyRangeChestReward",
                "chestId": {"chestId": 110, "tier": 1}, "currencyRewardRanges": [
                {"currencyId": 4, "min": 10, "max": 20}, {"currencyId": 5, "min": 1, "max": 3},
                {"currencyId": 3, "min": 5, "max": 9}]}]}]})", "chests").Root()));
        engine::GameObject* g = Ui("Tooltip");
        tooltip = &g->AddComponent<ChestRewardInfoView>();
        // Each row is wired by hand and kept twice: in the tooltip's own list, which it fills, and
        // in rows, through which the tests read the result.
        for (int i = 0; i < rowCount; ++i) {
            engine::GameObject* row = Ui("Row", g);
            auto& d = row->AddComponent<ChestRewardDescription>();
            d.rewardImage = &Ui("Icon", row)->AddComponent<engine::ui::Image>();
            d.rewardText = &TextOn(*row);
            d.currencyText = &TextOn(*row);
            rows.push_back(&d);
            tooltip->chestRewardDescription.emplace_back(&d);
        }
        // Switched off once the rows are wired, so that a tooltip seen as shown was opened by the
        // test's own call.
        g->SetActive(false);
    }
    // Reloads the catalogue from its file; otherwise tests that run later in the same process
    // would find only the single chest defined above.
    ~TooltipWorld() { economy::chests::ChestCatalogue::SetGame(economy::chests::ChestCatalogue::Load(economy::chests::ChestCatalogue::FILE_NAME)); }
};

// More ranges than rows show the first rows; a row whose id has no item category shows empty text.
TEST(RewardWidgets, ChestTooltipFillsItsRowsAndHidesTwoSecondsAfterTheLastShow) {
    TooltipWorld w(2);
    w.tooltip->SetRewardUI(economy::CurrencyChestRewardData(1, {110, 1}), ArrowType::None);
    ASSERT_TRUE(w.tooltip->IsShown());
    EXPECT_TRUE(w.rows[0]->gameObject().activeSelf());
    // Rows take the ranges in catalogue order: currency 4, then 5. The third range, for currency
    // 3, has no row left and is dropped.
    EXPECT_EQ(w.rows[0]->rewardText->text(), "10 - 20");
    EXPECT_EQ(w.rows[0]->rewardImage->sprite(), "emoji:🪙");
    EXPECT_EQ(w.rows[0]->currencyText->text(), "");
    EXPECT_EQ(w.rows[1]->rewardText->text(), "1 - 3");
    // The catalogue lists a sprite for id 4 only, so the row for currency 5 ends with an empty
    // sprite name instead of failing.
    EXPECT_EQ(w.rows[1]->rewardImage->sprite(), "");

    // Shown again 1.5 s later: up until 2 s after that.
    w.Frames(90);
    w.tooltip->Show();
    // These 100 frames end about 1.67 s after the second show but 3.17 s after the first, so a
    // timer that was not restarted would already have hidden the tooltip.
    w.Frames(100);
    EXPECT_TRUE(w.tooltip->IsShown());
    w.Frames(40);  // past 2 s and the 0.2 s shrink
    EXPECT_FALSE(w.tooltip->IsShown());

    // Any reward but a currency chest, or a chest the catalogue lacks, leaves it hidden.
    w.tooltip->SetRewardUI(economy::CurrencyRewardData(4, 5), ArrowType::None);
    // Chest id 999 matches no entry, so there are no ranges to list and nothing opens.
    w.tooltip->SetRewardUI(economy::CurrencyChestRewardData(1, {999, 1}), ArrowType::None);
    EXPECT_FALSE(w.tooltip->IsShown());
}

TEST(RewardWidgets, ChestRewardViewsInfoButtonShowsThenHides) {
    TooltipWorld w(3);
    engine::GameObject* g = w.Ui("ChestReward");
    auto& view = g->AddComponent<ChestRewardView>();
    view.chestRewardInfoView = w.tooltip;
    view.infoButton = w.Ui("Info", g);
    view.rewardText = &w.TextOn(*g);
    // The prefix goes in front of the quantity, giving "+5". A plain currency has nothing to
    // explain, so the info button is switched off.
    view.SetReward(economy::CurrencyRewardData(4, 5), "+");
    EXPECT_FALSE(view.infoButton->activeSelf());
    EXPECT_EQ(view.rewardText->text(), "+5");
    view.SetReward(economy::CurrencyChestRewardData(1, {110, 1}), "");
    EXPECT_TRUE(view.infoButton->activeSelf());
    view.OnInfoClick();
    EXPECT_TRUE(w.tooltip->IsShown());
    // Half a second is well inside the two-second display time, so the hiding checked below comes
    // from the second click and not from the timer.
    w.Frames(30);
    view.OnInfoClick();
    // A third of a second leaves room for the 0.2 s shrink before the tooltip counts as hidden.
    w.Frames(20);
    EXPECT_FALSE(w.tooltip->IsShown());
}

TEST(EconomyPopups, RewardsReceivedRowsFollowTheNumberOfRewards) {
    UiWorld w;
    engine::GameObject* g = w.Ui("PurchaseSuccessView");
    auto& view = g->AddComponent<PurchaseSuccessView>();
    for (int i = 0; i < 3; ++i) view.rows.emplace_back(w.Ui("Row", g));
    // A second row appears at three rewards and a third at six, so two rewards share one row while
    // five still fit in two.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 3}};
    for (auto [rewards, shown] : cases) {
        // One view serves all the cases, so each call must set the rows from the count alone and
        // switch hidden ones on again.
        view.SetRowVisibility(rewards);
        int active = 0;
        for (const auto& row : view.rows) active += row->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, shown) << rewards;
    }
}

// A popup at sorting order 10 that shows the counters lifts them to 11; nested popups put them back in
// reverse order, and a counter shown without clicks ignores its add button until its popup pops.
TEST(EconomyPopups, TopBarLayersStackAndRestore) {
    UiWorld w;
    engine::GameObject* g = w.Ui("TopbarView");
    auto& bar = g->AddComponent<TopbarView>();
    engine::GameObject* coins = w.Ui("Coins", g);
    bar.coinsCanvas = &coins->AddComponent<engine::ui::Canvas>();
    // This order of 9 is what the last restore has to bring back.
    bar.coinsCanvas->sortingOrder = 9;
    engine::GameObject* gems = w.Ui("Gems", g);
    bar.gemsCanvas = &gems->AddComponent<engine::ui::Canvas>();
    bar.gemsCanvas->sortingOrder = 9;

    // The coin counter goes 9, 11, 21 and unwinds to 11, then 9. The gem counter keeps a separate
    // history, so the second coin layer does not disturb it.
    bar.SetCoinsViewLayer(11);
    // Passing false blocks clicks along with the layer change; popping the layer brings the clicks
    // back too.
    bar.SetGemsViewLayer(11, false);
    bar.SetCoinsViewLayer(21);
    EXPECT_EQ(bar.CoinsLayer(), 21);
    EXPECT_FALSE(bar.canGemsClick);
    bar.CoinsRestorePreviousLayer();
    EXPECT_EQ(bar.CoinsLayer(), 11);
    bar.CoinsRestorePreviousLayer();
    bar.GemsRestorePreviousLayer();
    EXPECT_EQ(bar.CoinsLayer(), 9);
    EXPECT_EQ(bar.GemsLayer(), 9);
    EXPECT_TRUE(bar.canGemsClick);
    bar.CoinsRestorePreviousLayer();  // a pop too many leaves the counter as it is
    EXPECT_EQ(bar.CoinsLayer(), 9);
}

TEST(SplitCurrencyFlight, SharesAddUpToTheAmount) {
    using Shares = std::vector<int>;
    // Each share is the truncated quotient and the last one takes the remainder: 10 / 3 gives 3, 3
    // and 10 - 6 = 4.
    EXPECT_EQ(CurrencyAnimation::AssignCurrencyToSpawnedObjects(10, 3), (Shares{3, 3, 4}));
    // Truncation towards zero holds for losses as well: -7 / 2 is -3, which leaves -4 for the last
    // share.
    EXPECT_EQ(CurrencyAnimation::AssignCurrencyToSpawnedObjects(-7, 2), (Shares{-3, -4}));
    EXPECT_EQ(CurrencyAnimation::AssignCurrencyToSpawnedObjects(5, 1), (Shares{5}));
    // The icon count is capped, at 8 with the flag set and at 15 without it, and a negative amount
    // still gets one icon.
    EXPECT_EQ(CurrencyAnimation::GetQuantityAmount(12, true), 8);
    EXPECT_EQ(CurrencyAnimation::GetQuantityAmount(20, false), 15);
    EXPECT_EQ(CurrencyAnimation::GetQuantityAmount(-4, true), 1);

    UiWorld w;
    auto& flight = w.Ui("CurrencyAnimation")->AddComponent<CurrencyAnimation>();
    std::vector<std::pair<int, bool>> reported;
    // The handler receives each share with a flag that is true only on the final share of its run.
    flight.onObjectAnimationComplete.Register(&flight, "seen", [&](int share, bool last) { reported.emplace_back(share, last); });
    flight.PlayCounterAnimation(2);
    flight.PlayCounterAnimation(0);
    flight.PlayCounterAnimation(11);
    // No frame is stepped, so every share is reported during the call itself. An amount of 2 makes
    // two shares, 0 still makes one so that an end is reported, and 11 makes three: 3, 3 and 11 -
    // 6 = 5.
    EXPECT_EQ(reported, (std::vector<std::pair<int, bool>>{{1, false}, {1, true}, {0, true}, {3, false}, {3, false}, {5, true}}));
}

}  // namespace
