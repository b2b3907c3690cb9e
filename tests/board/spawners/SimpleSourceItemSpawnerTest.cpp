/*
 * Checks that a simple source deals its items like a bag: each configured item comes out as often
 * as its quantity says before a new bag starts. The spawner chooses the item and the saved record
 * is lowered separately, so the tests draw through a helper that does both in the order the game
 * needs. They cover several bags in a row, a reload through the saved text, a bag without items,
 * and peeking at the next item.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/sources/SimpleSourcePlayerData.hpp"
#include "board/spawners/SimpleSourceItemSpawner.hpp"
#include "data/SimpleSourceDataSO.hpp"
#include "SpawnedKinds.hpp"

using namespace dunmere;
using namespace dunmere::board;
using spawners::SimpleSourceItemSpawner;

namespace {

using dunmere::board::spawners::testing::A;
using dunmere::board::spawners::testing::B;

data::SimpleSourceDataSO Bag(int a, int b) {
    data::SimpleSourceDataSO asset;
    asset.spawnItemDatas = {{A, a}, {B, b}};
    return asset;
}

// A source's record holding a full bag of the asset, and its spawner.
struct FullBag {
    explicit FullBag(data::SimpleSourceDataSO bag) : asset(std::move(bag)) {
        // The record must be filled before the spawner is built, because the spawner starts from
        // what the record says is left.
        record.ResetItemSpawnDatas(asset.spawnItemDatas);
        spawner.emplace(asset, record);
    }
    data::SimpleSourceDataSO asset;
    sources::SimpleSourcePlayerData record;
    std::optional<SimpleSourceItemSpawner> spawner;
};

// What the source does with each draw: the record loses the drawn item.
std::optional<ItemId> Draw(SimpleSourceItemSpawner& spawner, sources::SimpleSourcePlayerData& record) {
    auto id = spawner.DecideNextItem();
    // An empty draw leaves the record as it was.
    if (id) record.OnItemSpawn(*id, false);
    return id;
}

TEST(SourceBag, EveryBagGivesItsItemsOnceBeforeTheNextBegins) {
    FullBag bag(Bag(2, 1));
    auto& spawner = *bag.spawner;
    auto& record = bag.record;
    for (int round = 0; round < 3; ++round) {
        std::vector<ItemId> drawn;
        for (int i = 0; i < 3; ++i) drawn.push_back(*Draw(spawner, record));
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), A), 2);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), B), 1);
        // Both counts stay at zero after the third draw: this source begins its next bag with a
        // later draw, not with the one that empties the old bag.
        EXPECT_EQ(record.itemSpawnDatas, (std::vector<ItemSpawnData>{{A, 0}, {B, 0}}));
    }
}

TEST(SourceBag, ABagRebuiltFromTheRecordContinuesWithExactlyWhatWasLeft) {
    const auto asset = Bag(2, 1);
    // The first draw may be A or B, so the reload is repeated to give both a chance to be the
    // missing item.
    for (int attempt = 0; attempt < 10; ++attempt) {
        sources::SimpleSourcePlayerData record;
        record.ResetItemSpawnDatas(asset.spawnItemDatas);
        std::vector<ItemId> drawn;
        {
            SimpleSourceItemSpawner first(asset, record);
            drawn.push_back(*Draw(first, record));
        }
        // The game closes; the source loads its saved record and builds a new spawner.
        sources::SimpleSourcePlayerData reloaded;
        ASSERT_TRUE(reloaded.FromText(record.ToText()));
        SimpleSourceItemSpawner second(asset, reloaded);
        // Three items less the one drawn before the reload.
        EXPECT_EQ(second.AvailableItems().size(), 2u);
        drawn.push_back(*Draw(second, reloaded));
        drawn.push_back(*Draw(second, reloaded));
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), A), 2);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), B), 1);
    }
}

TEST(SourceBag, AnEmptyBagGivesNothing) {
    // Zero and a negative quantity must both count as no items.
    const auto asset = Bag(0, -1);
    sources::SimpleSourcePlayerData record;
    record.ResetItemSpawnDatas(asset.spawnItemDatas);
    SimpleSourceItemSpawner spawner(asset, record);
    EXPECT_EQ(spawner.PeekNextItem(), std::nullopt);
    EXPECT_EQ(spawner.DecideNextItem(), std::nullopt);
}

TEST(SourceBag, APeekedItemIsTheNextDrawnAndForgettingItLeavesTheBagWhole) {
    FullBag bag(Bag(2, 3));
    auto& spawner = *bag.spawner;
    auto& record = bag.record;
    for (int draw = 0; draw < 12; ++draw) {
        const auto peeked = spawner.PeekNextItem();
        ASSERT_TRUE(peeked);
        // Read after the peek, because a peek at a used-up bag may have to start the next one. The
        // rounds that draw take eight items in all, so the test passes from the first bag of five
        // into a second.
        const size_t left = spawner.AvailableItems().size();
        // Peeking takes nothing, however often.
        EXPECT_EQ(spawner.PeekNextItem(), peeked);
        EXPECT_EQ(spawner.AvailableItems().size(), left);
        // Rounds 0, 3, 6 and 9 drop the choice instead of drawing it; the forgotten item must
        // still be in the bag.
        if (draw % 3 == 0) {
            spawner.ForgetNextItem();
            EXPECT_EQ(spawner.AvailableItems().size(), left);
            continue;
        }
        EXPECT_EQ(Draw(spawner, record), peeked);
        EXPECT_EQ(spawner.AvailableItems().size(), left - 1);
    }
}

}  // namespace
