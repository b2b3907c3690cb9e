/*
 * Follows rewards from their stored JSON text to live reward objects and back, then through giving
 * and merging. The table-driven test opens two game worlds in turn on one shared in-memory store,
 * the second playing the part of a restart, and runs the same check in both. Two helpers read the
 * saved JSON directly, so a gift is verified in what was written as well as in memory. The
 * remaining tests convert and merge rewards without opening a world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/EconomyTestWorld.hpp"
#include "economy/RewardResources.hpp"

using namespace dunmere;
using economy::PrefsRewardData;
using economy::RewardResources;
using economy::RewardType;

namespace {

// The stack keeps one entry per copy with no count field, so a quantity is found by counting
// entries whose category and tier both match. The keys must already exist, because the JSON is
// read through a const reference, which cannot add them.
int StackCount(const nlohmann::json& saved, board::ItemId id) {
    int n = 0;
    for (const auto& entry : saved["gameplayData"]["rewardStackData"])
        if (entry["categoryId"] == id.categoryId && entry["tier"] == id.tier) ++n;
    return n;
}

int SavedMaterial(const nlohmann::json& saved, int materialId) {
    const auto& stock = saved["materialsPlayerData"]["materialsData"];
    // Materials are keyed by their id written as text. The key is tested first because reading a
    // missing one from const JSON is undefined; an absent material counts as zero.
    const std::string key = std::to_string(materialId);
    return stock.contains(key) ? stock[key].get<int>() : 0;
}

// Each kind, as a saved order keeps it: read back from the stored text, given, and found again after a
// restart of the game on the same store.
TEST(Rewards, EachKindIsRestoredGivenAndSurvivesARestart) {
    struct Row {
        const char* what;
        const char* storedText;
        RewardType type;
        int quantity;
        // Checked right after the gift and again after the restart.
        std::function<void(support::EconomyTestWorld&)> check;
    };
    // The expected totals build on a starting balance of 100 coins and 10 gems, so 250 coins end
    // at 350 and 7 gems at 17. Rows that give nothing check that both balances stay at those
    // starting values.
    const std::vector<Row> rows = {
        {"coins", R"({"rewardType":1,"rewardId":4,"tier":0,"quantity":250})", RewardType::Currency, 250,
         [](auto& w) { EXPECT_EQ(w.Coins(), 350); }},
        {"gems", R"({"rewardType":1,"rewardId":5,"tier":0,"quantity":7})", RewardType::Currency, 7,
         [](auto& w) { EXPECT_EQ(w.Gems(), 17); }},
        {"an unknown currency gives nothing", R"({"rewardType":1,"rewardId":9,"tier":0,"quantity":5})",
         RewardType::Currency, 5, [](auto& w) { EXPECT_EQ(w.Coins(), 100); EXPECT_EQ(w.Gems(), 10); }},
        {"three copies of an item on the reward stack", R"({"rewardType":2,"rewardId":17,"tier":3,"quantity":3})",
         RewardType::Item, 3,
         [](auto& w) {
             EXPECT_EQ(StackCount(w.Saved(), {17, 3}), 3);
             // The total size shows that the three copies are the only entries, with nothing added
             // under another id.
             EXPECT_EQ(frame::DataManager::GameplayData().rewardStackData->size(), 3u);
         }},
        {"a negative count gives no item", R"({"rewardType":2,"rewardId":17,"tier":3,"quantity":-2})",
         RewardType::Item, -2, [](auto&) { EXPECT_TRUE(frame::DataManager::GameplayData().rewardStackData->empty()); }},
        // Tier 0 and type 3: a material, whatever its tier says.
        {"a material", R"({"rewardType":3,"rewardId":201,"tier":0,"quantity":5})", RewardType::Material, 5,
         [](auto& w) {
             EXPECT_EQ(SavedMaterial(w.Saved(), 201), 5);
             EXPECT_EQ(frame::DataManager::GetMaterialValue(201), 5);
         }},
        {"a chest no catalogue entry names gives nothing", R"({"rewardType":4,"rewardId":999,"tier":2,"quantity":1})",
         RewardType::CurrencyChest, 1,
         [](auto& w) {
             EXPECT_EQ(w.Coins(), 100);
             EXPECT_EQ(w.Gems(), 10);
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // A fresh store for every row keeps one row's gift out of the next row's totals.
        auto store = std::make_shared<platform::MemoryKeyValueStore>();
        {
            // The inner scope destroys this world before the second one opens on the same store,
            // so the second can only know what was saved.
            support::EconomyTestWorld w(store);
            // The parser expects a list, so the single reward is wrapped in brackets.
            const std::string list = std::string("[") + r.storedText + "]";
            auto stored = platform::FromJsonText<std::vector<PrefsRewardData>>(list);
            ASSERT_TRUE(stored);
            const auto rewards = RewardResources::ConvertPrefsRewardDatasToBaseRewards(*stored);
            ASSERT_EQ(rewards.size(), 1u);
            EXPECT_EQ(rewards[0]->RewardType(), r.type);
            EXPECT_EQ(rewards[0]->Quantity(), r.quantity);
            // Back to the stored form unchanged, as the single conversion reads it too.
            EXPECT_EQ(RewardResources::ConvertBaseRewardsToPrefsRewardDatas(rewards), *stored);
            EXPECT_EQ(RewardResources::ConvertPrefsRewardToBaseReward((*stored)[0])->RewardType(), r.type);
            // Given only after the round trip has been compared, and only in the first world.
            rewards[0]->GiveReward();
            r.check(w);
        }
        support::EconomyTestWorld restarted(store);
        // Running the same check again catches a gift that was lost and also one applied twice:
        // the coins row must still read 350, not 600.
        r.check(restarted);
    }
}

TEST(Rewards, ItemAndChestIdsComeFromIdAndTier) {
    // The braces hold type, id, tier and quantity, in that order.
    const auto item = RewardResources::ConvertPrefsRewardToBaseReward({RewardType::Item, 17, 3, 1});
    const auto chest = RewardResources::ConvertPrefsRewardToBaseReward({RewardType::CurrencyChest, 110, 2, 1});
    const auto material = RewardResources::ConvertPrefsRewardToBaseReward({RewardType::Material, 201, 0, 5});
    // The pointer cast stops the test if the kind is wrong; the reference cast on the next line
    // would throw instead.
    ASSERT_TRUE(dynamic_cast<const economy::ItemRewardData*>(item.get()));
    EXPECT_EQ(dynamic_cast<const economy::ItemRewardData&>(*item).ItemId(), (board::ItemId{17, 3}));
    EXPECT_EQ(dynamic_cast<const economy::CurrencyChestRewardData&>(*chest).ChestId(), (board::ChestId{110, 2}));
    EXPECT_TRUE(chest->CanShowInfo());
    EXPECT_EQ(dynamic_cast<const economy::MaterialRewardData&>(*material).MaterialId(), 201);
}

TEST(Rewards, MergingSumsEqualRewardsByKindAndKeepsMaterials) {
    using namespace economy;
    const board::ItemId a{17, 3};
    const board::ChestId c{110, 2};
    // Kinds and duplicates are interleaved on purpose, so the result cannot depend on equal
    // rewards being neighbours.
    const RewardList input = {
        std::make_shared<CurrencyRewardData>(4, 10), std::make_shared<ItemRewardData>(a, 1),
        std::make_shared<MaterialRewardData>(201, 2), std::make_shared<CurrencyRewardData>(4, 5),
        std::make_shared<CurrencyChestRewardData>(1, c), std::make_shared<ItemRewardData>(a, 2),
        std::make_shared<CurrencyRewardData>(5, 3), std::make_shared<MaterialRewardData>(201, 3),
        std::make_shared<MaterialRewardData>(202, 1),
    };
    const auto merged = RewardResources::MergeSameRewardDatas(input);
    // Merged rewards come out grouped as currencies, items, chests and materials, whatever the
    // input order. Coins sum to 10 + 5 = 15, the item to 1 + 2 = 3 and material 201 to 2 + 3 = 5,
    // while 202 stays apart.
    const std::vector<PrefsRewardData> expected = {
        {RewardType::Currency, 4, 0, 15}, {RewardType::Currency, 5, 0, 3}, {RewardType::Item, 17, 3, 3},
        {RewardType::CurrencyChest, 110, 2, 1}, {RewardType::Material, 201, 0, 5}, {RewardType::Material, 202, 0, 1},
    };
    // Compared in stored form because shared pointers compare by address, and merged rewards may
    // be new objects.
    EXPECT_EQ(RewardResources::ConvertBaseRewardsToPrefsRewardDatas(merged), expected);
    // The input rewards are left as they were.
    EXPECT_EQ(input[0]->Quantity(), 10);
    // The list holds shared pointers, so summing into the first match would have changed the
    // caller's reward to 3.
    EXPECT_EQ(input[1]->Quantity(), 1);
}

}  // namespace
