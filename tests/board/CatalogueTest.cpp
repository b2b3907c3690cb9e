/*
 * Checks the tables that the managers of a BoardWorld answer from: item assets, sprites, tile
 * colours and prices. Each test builds its own world and never loads the board scene, as the
 * managers are ready once the constructor returns. Prices are compared as short texts of currency
 * and amount.
 */
#include <limits>

#include <gtest/gtest.h>

#include "BoardWorld.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::fakes;

namespace {

// "4x43": the currency id and the amount of a price; "none" without one.
std::string Text(const std::optional<economy::CurrencyRewardData>& price) {
    return price ? std::to_string(price->currencyId) + "x" + std::to_string(price->quantity) : "none";
}

TEST(Catalogue, LooksItemsUpInTheFirstContainerThatHoldsTheirCategory) {
    BoardWorld game;
    auto& catalogue = *ItemDataSOHandler::Instance();
    struct Row {
        ItemId id;
        const char* name;  // nullptr: none
    };
    // Tiers count from 1, so tier 0 has no asset. Category 9 is in no container, and 17 is found
    // in the late one because no earlier container lists it.
    for (const Row& row : {Row{{16, 1}, "Bolt"}, Row{{16, 4}, "Toolbox"}, Row{{16, 0}, nullptr},
                           Row{{16, 5}, nullptr},  // beyond the chain, although the later container has it
                           Row{{17, 1}, "Late One"}, Row{{9, 1}, nullptr}}) {
        const auto* asset = catalogue.GetBaseItemDataSO(row.id);
        if (!row.name) {
            EXPECT_EQ(asset, nullptr) << row.id.categoryId << "_" << row.id.tier;
            continue;
        }
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->itemName, row.name);
        EXPECT_EQ(asset->itemId, row.id);
    }
    EXPECT_EQ(catalogue.GetAnalyticsItemName({16, 3}), "3_Tools");
    EXPECT_EQ(catalogue.GetCategoryDataSO(16)->GetChainIds(), (std::vector<ItemId>{{16, 1}, {16, 2}, {16, 3}, {16, 4}}));
    EXPECT_EQ(catalogue.GetBaseItemDataSO({51, 1})->Itemtype, ItemType::SimpleSource);
}

TEST(Catalogue, SpritesAndTilesFollowTheTier) {
    BoardWorld game;
    auto& sprites = *SpriteManager::Instance();
    EXPECT_EQ(sprites.GetItemSprite({16, 2}), "emoji:🔧");
    // Sprites have no fallback: category 16 lists four, so tier 5 gets none, and category 51 is
    // not in the table.
    EXPECT_EQ(sprites.GetItemSprite({16, 5}), "");
    EXPECT_EQ(sprites.GetItemSprite({51, 1}), "");
    EXPECT_EQ(sprites.GetCurrencySprite(4), "emoji:🪙");
    EXPECT_EQ(sprites.GetCurrencySprite(5), "");
    // The table's 0 to 255 channels are read as 0 to 1. It holds two colours, so tier 7 takes the
    // second one, green.
    EXPECT_EQ(sprites.GetTierColour(1), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(sprites.GetTierColour(7), (engine::Color{0, 1, 0, 1}));
}

TEST(Prices, TiersBeyondTheTableTakeItsLastEntry) {
    BoardWorld game;
    auto& prices = *GridItemCostManager::Instance();
    struct Row {
        int tier, selling;
    };
    // The selling list is 2, 4, 6, 8, 10, so tier 5 is the last with an entry of its own and tiers
    // 6 and 9 repeat its 10. The catalogue has only four Tools tiers; a price does not need an
    // asset.
    for (const Row& row : {Row{1, 2}, Row{4, 8}, Row{5, 10}, Row{6, 10}, Row{9, 10}})
        EXPECT_EQ(Text(prices.GetSellingCostData({16, row.tier})), "4x" + std::to_string(row.selling)) << row.tier;
    EXPECT_EQ(Text(prices.GetBuyCostData({16, 7})), "5x3");
    EXPECT_EQ(Text(prices.GetSellingCostData({51, 1})), "none");
    EXPECT_EQ(Text(prices.GetBuyCostData({51, 1})), "none");
}

TEST(Prices, AnOrderPaysTheFlooredSumTimesTheMultiplier) {
    BoardWorld game;
    auto& prices = *GridItemCostManager::Instance();
    const std::vector<ItemId> order = {{16, 1}, {16, 2}, {16, 3}, {51, 1}};
    // The order prices 10, 20 and 5 sum to 35, and the Sources item has no price and adds nothing.
    // 35 x 1.25 is 43.75, which floors to 43.
    EXPECT_EQ(Text(prices.GetOrderCost(order, 1.25f)), "4x43");
    EXPECT_EQ(Text(prices.GetOrderCost(order)), "4x35");
    // With no multiplier passed, the 1.5 set in the player data applies: 35 x 1.5 is 52.5, floored
    // to 52.
    frame::DataManager::PlayerData().rewardMultiplierData = frame::OrderRewardMultiplierData{1.5f, 1.f};
    EXPECT_EQ(Text(prices.GetOrderCost(order)), "4x52");
}

// In double precision 10 x 0.7f would stay just under 7 and floor to 6, so the type used for the
// product decides the reward.
TEST(Prices, AnOrderMultipliesInSinglePrecisionBeforeTheFloor) {
    BoardWorld game;
    auto& prices = *GridItemCostManager::Instance();
    struct Row {
        std::vector<ItemId> order;
        float multiplier;
        int reward;
    };
    // These sum to 35, so a multiplier of 0.1 gives 3.5 and a reward of 3.
    const std::vector<ItemId> all = {{16, 1}, {16, 2}, {16, 3}};
    const Row rows[] = {
        // 0.7 is just below 7/10 as a float; the product rounds back to 7 in single precision.
        {{{16, 1}}, 0.7f, 7},
        {{{16, 2}}, 0.7f, 14},
        {all, 0.1f, 3},
        // A product beyond the reward's range is held at its top rather than wrapping.
        {all, 1e12f, std::numeric_limits<int32_t>::max()},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Text(prices.GetOrderCost(row.order, row.multiplier)), "4x" + std::to_string(row.reward))
            << row.order.size() << " items at " << row.multiplier;
}

}  // namespace
