/*
 * Runs the automatic, breakable and chest spawners through short player sessions and compares the
 * draws with fixed expectations. Each row of the table holds a function that builds its own config
 * asset and saved record, makes a spawner from them and collects what DecideNextItem returns, with
 * an empty optional standing for "nothing". Some rows also check the record or the spawner's
 * remaining items on the way. A single test seeds the spawners' random numbers, runs the rows in
 * turn and compares the draws either in order or as a sorted collection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "board/sources/AutomaticSourceItem.hpp"
#include "board/sources/BreakableSourcePlayerData.hpp"
#include "board/spawners/AutomaticSourceSpawner.hpp"
#include "board/spawners/BreakableFixSourceItemSpawner.hpp"
#include "board/spawners/BreakableSourceItemSpawner.hpp"
#include "board/spawners/DynamicChestSpawner.hpp"
#include "board/spawners/HeroChestSpawner.hpp"
#include "board/spawners/MaterialChestSpawner.hpp"
#include "board/spawners/SpawnerRandom.hpp"
#include "board/spawners/StaticChestSpawner.hpp"
#include "data/AutomaticSourceDataSO.hpp"
#include "data/BreakableSourceDataSO.hpp"
#include "SpawnedKinds.hpp"

using namespace dunmere;
using namespace dunmere::board::spawners;
using board::ItemId;
using board::ItemSpawnData;

namespace {

using dunmere::board::spawners::testing::A;
using dunmere::board::spawners::testing::B;
using Draws = std::vector<std::optional<ItemId>>;

// The configured bag, which is what a refill restores; the record from AutoRecord holds what is
// left of the current one.
data::AutomaticSourceDataSO AutoBag(std::vector<data::SpawnItemData> spawnItems) {
    data::AutomaticSourceDataSO asset;
    asset.spawnItemDatas = std::move(spawnItems);
    return asset;
}
board::sources::AutoSpawnItemSourcePlayerData AutoRecord(std::vector<ItemSpawnData> left) {
    board::sources::AutoSpawnItemSourcePlayerData record;
    record.itemSpawnDatas = std::move(left);
    return record;
}
data::BreakableSourceDataSO Breakable(std::vector<data::SpawnItemData> spawnItems) {
    data::BreakableSourceDataSO asset;
    asset.spawnItems = std::move(spawnItems);
    return asset;
}
board::sources::BreakableFixSourcePlayerData FixRecord(std::vector<ItemSpawnData> left) {
    board::sources::BreakableFixSourcePlayerData record;
    record.itemSpawnDatas = std::move(left);
    return record;
}
// This record keeps one number instead of a list, so it limits how many draws are left but not
// which items they give.
board::sources::BreakableSourcePlayerData Remaining(int count) {
    board::sources::BreakableSourcePlayerData record;
    record.remainingSpawnCount = count;
    return record;
}

// The chest lowers the drawn id's saved quantity, as a static or hero chest does after each draw.
template <typename Record>
void LowerSaved(Record& record, ItemId id) {
    // Lowers the first entry with this id and stops, so a second entry with the same id would keep
    // its count. An id that is not in the list changes nothing, and a count of zero would go to
    // -1.
    for (auto& entry : record.spawnedItems)
        if (entry.itemId == id) {
            --entry.count;
            return;
        }
}

struct Case {
    std::string name;
    // Runs the spawner through a player's session and returns every draw it gave.
    std::function<Draws()> run;
    // An empty optional marks a draw that must give nothing; it takes a place in the list like an
    // item does.
    Draws expected;
    // The draws must come in exactly this order; otherwise only which items came matters.
    bool ordered;
};

// Takes the list by value, so the caller's draws keep their order.
Draws Sorted(Draws draws) {
    auto key = [](const std::optional<ItemId>& id) {
        // The leading 0 or 1 puts empty draws ahead of every item, whatever the item's numbers:
        // nothing, B, A becomes nothing, A, B.
        return id ? std::tuple(1, id->categoryId, id->tier) : std::tuple(0, 0, 0);
    };
    std::sort(draws.begin(), draws.end(), [&](const auto& l, const auto& r) { return key(l) < key(r); });
    return draws;
}

const std::vector<Case>& Cases() {
    // Built once, on the first call. The functions create their data when they run, so no row sees
    // another row's records.
    static const std::vector<Case> cases = {
        {"AutomaticSourceRefillsItsBagAsSoonAsADrawEmptiesIt",
         [] {
             auto asset = AutoBag({{A, 1}, {B, 1}});
             auto record = AutoRecord({{A, 1}, {B, 1}});
             AutomaticSourceSpawner spawner(asset, record);
             // A braced list is evaluated from left to right, so the draws land in the list in the
             // order they were made.
             Draws draws{spawner.DecideNextItem(), spawner.DecideNextItem()};
             // Two draws use up one A and one B. Finding two items again without a third draw
             // shows that the refill came with the second draw and did not wait for the next one.
             EXPECT_EQ(spawner.AvailableItems().size(), 2u);
             EXPECT_EQ(record.itemSpawnDatas, (std::vector<ItemSpawnData>{{A, 1}, {B, 1}}));
             return draws;
         },
         {A, B},
         false},
        {"AutomaticSourceWithNothingConfiguredGivesNothing",
         [] {
             // An entry with quantity 0 adds nothing to the bag, so even a refill from this asset
             // leaves it empty.
             auto asset = AutoBag({{A, 0}});
             board::sources::AutoSpawnItemSourcePlayerData record;
             AutomaticSourceSpawner spawner(asset, record);
             return Draws{spawner.DecideNextItem()};
         },
         {std::nullopt},
         true},
        {"FixedBreakableSourceGivesItsListOnceThenNothing",
         [] {
             // The asset stays empty on purpose: the three items come from the record's list
             // alone.
             data::BreakableSourceDataSO asset;
             auto record = FixRecord({{A, 3}});
             BreakableFixSourceItemSpawner spawner(asset, record);
             Draws draws{spawner.DecideNextItem(), spawner.DecideNextItem(), spawner.DecideNextItem()};
             EXPECT_FALSE(spawner.CanSpawnItem());
             draws.push_back(spawner.DecideNextItem());
             return draws;
         },
         {A, A, A, std::nullopt},
         true},
        {"BreakableSourceDrawsByWeightAndUsesUpItsRemainingCount",
         [] {
             // A has weight 0 and B has all the weight, so the result is certain although the draw
             // is random, and the row can demand an exact order.
             auto asset = Breakable({{A, 0}, {B, 2}});
             auto record = Remaining(2);
             BreakableSourceItemSpawner spawner(asset, record);
             EXPECT_EQ(spawner.GetProbabilityList(), (std::vector<float>{0, 2}));
             Draws draws{spawner.DecideNextItem(), spawner.DecideNextItem()};
             // Two draws bring the remaining count from 2 to 0, and that ends the source even
             // though B still has its weight.
             EXPECT_FALSE(spawner.CanSpawnItem());
             return draws;
         },
         {B, B},
         true},
        {"BreakableSourceWithoutAnyWeightGivesNothingAndKeepsItsCount",
         [] {
             auto asset = Breakable({{A, 0}});
             auto record = Remaining(1);
             BreakableSourceItemSpawner spawner(asset, record);
             Draws draws{spawner.DecideNextItem()};
             // A draw that finds nothing to give must not be charged: the count stays at 1.
             EXPECT_EQ(record.remainingSpawnCount, 1);
             return draws;
         },
         {std::nullopt},
         true},
        {"DynamicChestDrawsByWeightWithRepeats",
         [] {
             // The 3 beside B is a weight, not a stock. Drawing B does not lower it, so B can come
             // again and again.
             data::DynamicChestDataSO asset{{{A, 0}, {B, 3}}};
             data::DynamicChestPlayerData record{1};
             DynamicChestSpawner spawner(asset, record);
             EXPECT_TRUE(spawner.CanSpawnItem());
             return Draws{spawner.DecideNextItem(), spawner.DecideNextItem(), spawner.DecideNextItem()};
         },
         {B, B, B},
         true},
        {"DynamicChestWithAnEmptyListGivesNothing",
         [] {
             data::DynamicChestDataSO asset;
             data::DynamicChestPlayerData record{0};
             DynamicChestSpawner spawner(asset, record);
             EXPECT_FALSE(spawner.CanSpawnItem());
             return Draws{spawner.DecideNextItem()};
         },
         {std::nullopt},
         true},
        {"StaticChestContinuesFromItsSavedQuantitiesAfterAReloadThenIsEmpty",
         [] {
             data::StaticChestDataSO asset{{{A, 2}, {B, 1}}};
             data::StaticChestPlayerData record{{{A, 2}, {B, 1}}};
             Draws draws;
             {
                 // The first spawner lives in its own block, so it is gone before the second one
                 // is built from the same record.
                 StaticChestSpawner first(asset, record);
                 draws.push_back(first.DecideNextItem());
                 // The draw is dereferenced without a check, which holds because a chest with
                 // three items has one to give. The saved total falls from 3 to 2.
                 LowerSaved(record, *draws.back());
                 EXPECT_EQ(first.GetAvailableQuantity(), 2);
             }
             StaticChestSpawner second(asset, record);
             // The second spawner must start from the lowered record: starting from the asset
             // would give 3 here.
             EXPECT_EQ(second.GetAvailableQuantity(), 2);
             draws.push_back(second.DecideNextItem());
             draws.push_back(second.DecideNextItem());
             // The last two draws are not written back to the record, yet the chest is empty, so
             // the spawner keeps its own count of what it has given.
             EXPECT_FALSE(second.CanSpawnItem());
             EXPECT_TRUE(second.GetAvailableItems().empty());
             draws.push_back(second.DecideNextItem());
             return draws;
         },
         {A, A, B, std::nullopt},
         false},
        {"HeroChestGivesOnlyWhatHasQuantityLeftThenNothing",
         [] {
             data::HeroChestDataSO asset{{{A, 0}, {B, 2}}};
             data::HeroChestPlayerData record{{{A, 0}, {B, 2}}};
             HeroChestSpawner spawner(asset, record);
             // A is listed with quantity 0 and must not be offered, which leaves B as the one
             // possible draw.
             EXPECT_EQ(spawner.GetAvailableItems(), std::vector<ItemId>{B});
             return Draws{spawner.DecideNextItem(), spawner.DecideNextItem(), spawner.DecideNextItem()};
         },
         {B, B, std::nullopt},
         true},
        {"MaterialChestGivesItsPreparedListFrontFirstAndRemovesItFromTheRecord",
         [] {
             // There is no asset here: the prepared list in the record is the whole input, and
             // duplicates in it are separate items.
             data::MaterialChestPlayerData record{{B, A, B}};
             MaterialChestSpawner spawner(record);
             Draws draws{spawner.DecideNextItem(), spawner.DecideNextItem(), spawner.DecideNextItem(),
                         spawner.DecideNextItem()};
             // Nothing in this row edits the record, so the spawner itself has taken out the three
             // entries.
             EXPECT_TRUE(record.remaningToSpawn.empty());
             return draws;
         },
         {B, A, B, std::nullopt},
         true},
    };
    return cases;
}

TEST(OtherSpawners, EachGivesWhatItsDataSays) {
    // A fixed seed makes a failing run repeatable. It is set once for the whole table, so adding
    // or moving a row can change the draws of the rows after it.
    SeedSpawnerRandom(7);
    for (const auto& c : Cases()) {
        // Names the row in failure messages, including those from the checks inside its run
        // function.
        SCOPED_TRACE(c.name);
        const Draws draws = c.run();
        if (c.ordered)
            EXPECT_EQ(draws, c.expected);
        else
            EXPECT_EQ(Sorted(draws), Sorted(c.expected));
    }
}

}  // namespace
