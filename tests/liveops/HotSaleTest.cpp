#include <deque>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "frame/DataManager.hpp"
#include "frame/PlayerData.hpp"
#include "frame/InternetManager.hpp"
#include "frame/TimeManager.hpp"
#include "liveops/hotsale/HotSaleManager.hpp"
#include "liveops/hotsale/HotSaleSelection.hpp"
#include "liveops/hotsale/HotSaleSlotView.hpp"
#include "liveops/hotsale/HotSaleView.hpp"
#include "liveops/ui/ShopView.hpp"
#include "economy/currency/Currency.hpp"
#include "engine/GameObject.hpp"
#include "economy/ui/EconomyPopups.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "support/OfferPopups.hpp"
#include "orders/OrdersPlayerData.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

namespace dunmere {
namespace {

using board::ItemId;
using liveops::hotsale::HotSaleData;
using liveops::hotsale::HotSaleManager;
using liveops::hotsale::HotSaleSelection;
using liveops::hotsale::HotSaleSlotData;

HotSaleData Table() {
    HotSaleData data;
    data.hotsaleItemTiers = {{16, {2, 3, 4}, 5}, {17, {2, 3, 4}, 4}, {21, {3}, 5}};
    return data;
}

// Draws from a script (for the tier draws) and otherwise the lowest value.
struct ScriptedRandom {
    std::deque<int> tierDraws;
    int operator()(int min, int max) {
        if (max == 100 && !tierDraws.empty()) {
            const int v = tierDraws.front();
            tierDraws.pop_front();
            return v;
        }
        return min;
    }
};

int FirstFree(int min, int) { return min; }
bool AllPriced(ItemId) { return true; }

std::vector<ItemId> Ids(const std::vector<HotSaleSlotData>& deals) {
    std::vector<ItemId> ids;
    for (const auto& d : deals) ids.push_back(d.itemId);
    return ids;
}

// Without orders the discovered categories fill the slots a pass at a time in table order (when the draws
// keep hitting taken tiers, the rest is taken in table order, tier by tier); with too few
// categories the stall has fewer deals (the draw ends); a category without a price is never drawn.
TEST(HotSalePicks, CategoriesFillInTableOrderAndFewerDealsWhenTheyRunOut) {
    const HotSaleData data = Table();
    auto deals = HotSaleSelection::SelectSaleItems(data, {}, {16, 17, 21}, FirstFree, AllPriced);
    EXPECT_EQ(Ids(deals), (std::vector<ItemId>{{16, 2}, {17, 2}, {21, 3}, {16, 3}, {16, 4}, {17, 3}}));
    for (const auto& deal : deals) EXPECT_EQ(deal.remainStock, 1);

    EXPECT_EQ(Ids(HotSaleSelection::SelectSaleItems(data, {}, {21}, FirstFree, AllPriced)), (std::vector<ItemId>{{21, 3}}));
    EXPECT_TRUE(HotSaleSelection::SelectSaleItems(data, {}, {}, FirstFree, AllPriced).empty());
    // Categories outside the table are not sold, even when discovered.
    EXPECT_TRUE(HotSaleSelection::SelectSaleItems(data, {}, {99}, FirstFree, AllPriced).empty());

    const auto unpriced = [](ItemId id) { return id.categoryId != 17; };
    deals = HotSaleSelection::SelectSaleItems(data, {}, {16, 17, 21}, FirstFree, unpriced);
    EXPECT_EQ(Ids(deals), (std::vector<ItemId>{{16, 2}, {21, 3}, {16, 3}, {16, 4}}));
}

// Order items come first, mostly one tier lower (a draw above 20 lowers it), never below tier 1; with more
// than six items every slot comes from the orders.
TEST(HotSalePicks, OrderItemsComeFirstMostlyOneTierLower) {
    const HotSaleData data = Table();
    struct Row {
        int draw;
        ItemId asked, offered;
    };
    for (const Row& row : {Row{20, {16, 5}, {16, 5}}, Row{21, {16, 5}, {16, 4}}, Row{99, {16, 5}, {16, 4}},
                           Row{0, {17, 1}, {17, 1}}, Row{99, {17, 1}, {17, 1}}}) {
        ScriptedRandom random{{row.draw}};
        const auto deals = HotSaleSelection::SelectSaleItems(data, {row.asked}, {16}, std::ref(random), AllPriced);
        ASSERT_FALSE(deals.empty());
        EXPECT_EQ(deals[0].itemId, row.offered) << "draw " << row.draw;
        EXPECT_GT(deals.size(), 1u) << "the categories fill the rest";
    }

    std::vector<ItemId> eight;
    for (int tier = 2; tier <= 9; ++tier) eight.push_back({16, tier * 2});
    const auto deals = HotSaleSelection::SelectSaleItems(
        data, eight, {17}, [n = 0](int min, int max) mutable { return min + (n++ * 7) % (max - min); }, AllPriced);
    ASSERT_EQ(deals.size(), 6u);
    for (const auto& deal : deals) EXPECT_EQ(deal.itemId.categoryId, 16) << "none from the categories";
    std::set<std::pair<int, int>> distinct;
    for (const auto& deal : deals) distinct.insert({deal.itemId.categoryId, deal.itemId.tier});
    EXPECT_EQ(distinct.size(), 6u);

    // Few candidates and an unlucky generator: the draw still ends, with every distinct id it can make.
    const auto stuck = HotSaleSelection::SelectSaleItems(data, {{16, 1}, {16, 2}}, {}, FirstFree, AllPriced);
    EXPECT_EQ(Ids(stuck), (std::vector<ItemId>{{16, 1}, {16, 2}}));
    EXPECT_EQ(HotSaleSelection::OrderItems(data, {{16, 3}, {99, 1}, {16, 3}, {17, 2}}), (std::vector<ItemId>{{16, 3}, {17, 2}}));
}

// In the running game: from the unlock level a renewal draws from the board's open orders first; its deals
// and stock survive a restart before their end, and new ones are drawn after it.
TEST(HotSale, DrawsFromTheOpenOrdersAndKeepsItsDealsUntilTheirEnd) {
    support::TempDir dir;
    const std::filesystem::path dataDir = dir.Path();
    std::vector<HotSaleSlotData> kept;
    {
        support::GameHarness game({.dataDir = dataDir});
        game.store().SetInt("PlayerLevel", 4);
        ASSERT_TRUE(game.BootToBoard());
        auto* sale = HotSaleManager::Instance();
        ASSERT_TRUE(sale->IsInitialized());
        // The first deals were drawn during start-up, before the board brought its orders: a renewal sees them.
        sale->ResetAllDeal();
        std::vector<ItemId> asked;
        orders::ForEachOpenOrderRecord(frame::DataManager::GameplayData(), [&](orders::OrderPlayerData& order) {
            for (const auto& id : order.orderItems)
                if (sale->hotSaleData.CanConsiderItem(id.categoryId)) asked.push_back(id);
        });
        ASSERT_FALSE(asked.empty()) << "the first orders ask for items of the stall's categories";
        const auto& deals = sale->PlayerData().dealPlayerDatas;
        ASSERT_FALSE(deals.empty());
        const auto fromOrders = HotSaleSelection::OrderItems(sale->hotSaleData, asked).size();
        for (size_t i = 0; i < std::min<size_t>(fromOrders, deals.size()); ++i) {
            const ItemId id = deals[i].itemId;
            const bool asIs = std::find(asked.begin(), asked.end(), id) != asked.end();
            const bool lower = std::find(asked.begin(), asked.end(), ItemId{id.categoryId, id.tier + 1}) != asked.end();
            EXPECT_TRUE(asIs || lower) << "deal " << i << " comes from an order";
        }
        ASSERT_TRUE(sale->SellDeal(0));
        EXPECT_FALSE(sale->SellDeal(0)) << "a deal is sold once";
        kept = deals;
        game.Step(5);
    }
    {
        support::GameHarness again({.dataDir = dataDir});
        again.clock().Advance(platform::TimeSpan::FromMinutes(60));
        again.http().Respond(frame::InternetManager::defaultNetCheckURL, 200, {{"Date", again.clock().UtcNow().ToHttpDate()}});
        ASSERT_TRUE(again.BootToBoard());
        EXPECT_EQ(HotSaleManager::Instance()->PlayerData().dealPlayerDatas, kept);
        EXPECT_EQ(HotSaleManager::Instance()->PlayerData().dealPlayerDatas[0].remainStock, 0);
    }
    support::GameHarness later({.dataDir = dataDir});
    later.clock().Advance(platform::TimeSpan::FromMinutes(241));
    later.http().Respond(frame::InternetManager::defaultNetCheckURL, 200, {{"Date", later.clock().UtcNow().ToHttpDate()}});
    ASSERT_TRUE(later.BootToBoard());
    const auto& fresh = HotSaleManager::Instance()->PlayerData();
    EXPECT_GT(fresh.endTime, frame::TimeManager::Now());
    for (const auto& deal : fresh.dealPlayerDatas) EXPECT_EQ(deal.remainStock, 1);
}

// In the shop: a deal's price button takes the deal's price in its category's currency, puts the item on the
// reward stack and shows the slot sold out; the renewal for gems takes its price and draws new deals.
TEST(HotSale, ADealBoughtInTheShopIsPaidGivenOnceAndShownSoldOut) {
    support::GameHarness game;
    game.store().SetInt("PlayerLevel", 6);
    ASSERT_TRUE(game.BootToBoard());
    support::CloseOfferPopups();
    game.Step(30);
    auto* sale = HotSaleManager::Instance();
    ASSERT_TRUE(sale->IsInitialized());
    frame::DataManager::Gems()->SetValue(500);
    frame::DataManager::Coin()->SetValue(5000);
    auto* shop = liveops::ui::ShopView::Current();
    ASSERT_NE(shop, nullptr);
    shop->Show(liveops::ShopSection::HotSale);
    ASSERT_TRUE(game.StepUntil([&] { return shop->canHide; }));
    game.Step(40);
    auto* section = sale->View();
    ASSERT_NE(section, nullptr);
    auto* slot = section->hotSaleSlotViews[0].Get();
    ASSERT_TRUE(slot->gameObject().activeInHierarchy());
    const ItemId item = sale->PlayerData().dealPlayerDatas[0].itemId;
    const auto price = sale->DealPrice(item);
    ASSERT_TRUE(price);
    auto* currency = price->currencyId == HotSaleData::COIN_ID ? static_cast<economy::Currency*>(frame::DataManager::Coin())
                                                               : frame::DataManager::Gems();
    const int before = currency->Value();
    const size_t stack = frame::DataManager::GameplayData().rewardStackData->size();

    // The price button's own press (what its click calls).
    slot->purchaseButton->Press();
    ASSERT_TRUE(game.StepUntil([&] { return sale->PlayerData().dealPlayerDatas[0].remainStock == 0; }));
    game.Step(5);
    EXPECT_EQ(currency->Value(), before - price->quantity);
    ASSERT_EQ(frame::DataManager::GameplayData().rewardStackData->size(), stack + 1);
    EXPECT_EQ(frame::DataManager::GameplayData().rewardStackData->back(), item);
    EXPECT_TRUE(slot->outOfStockGO->activeSelf());
    EXPECT_FALSE(slot->purchaseButton->gameObject().activeSelf());

    if (auto* success = frame::ui::MainUIManager::Instance()->GetView<economy::ui::PurchaseSuccessView>(); success && success->canHide)
        success->OnTapToClaimClick();
    game.Step(60);
    const int gems = frame::DataManager::Gems()->Value();
    const auto end = sale->PlayerData().endTime;
    game.clock().AdvanceSeconds(5);
    game.Step(10);
    section->refreshByCurrency->Press();
    ASSERT_TRUE(game.StepUntil([&] { return sale->PlayerData().endTime > end; }));
    EXPECT_EQ(frame::DataManager::Gems()->Value(), gems - sale->hotSaleData.refreshPrice);
    for (const auto& deal : sale->PlayerData().dealPlayerDatas) EXPECT_EQ(deal.remainStock, 1);
}

}  // namespace
}  // namespace dunmere
