#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BaseItem.hpp"
#include "board/BoardManager.hpp"
#include "board/Cell.hpp"
#include "collections/CollectionWorld.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using board::ItemId;
using support::CollectionWorld;
using town::discovery::DiscoveryConfig;

namespace {

// Category 30 is excluded from rewards; 10 and 20 pay 3 gems each.
DiscoveryConfig Config(const std::string& defaults = "[]") {
    return DiscoveryConfig::Parse(R"({"defaultDiscoverdItems": )" + defaults +
                                  R"(, "discoverItemReward": {"currencyId": 5, "quantity": 3}, "nonDiscoveryItem": [30]})");
}

struct RecordCase {
    const char* name;
    std::vector<ItemId> made;      // in order, then `claimed` is claimed
    std::vector<ItemId> claimed;
    std::string stored;            // the saved discoveries afterwards
    std::string unclaimed;         // the unclaimed list afterwards
    int saves;
};

// The unclaimed list written as the saved record writes maps: {"10":[4,2]}.
std::string Text(const town::discovery::DiscoveryManager::UnclaimedMap& map) {
    platform::Json out = platform::Json::object();
    for (const auto& [category, tiers] : map) out[std::to_string(category)] = tiers;
    return out.dump();
}

class ItemRecords : public testing::TestWithParam<RecordCase> {};

// What the collection keeps, and how often it saves, as items are made and their rewards claimed.
TEST_P(ItemRecords, RecordAndUnclaimedListFollowTheMakes) {
    const RecordCase& c = GetParam();
    CollectionWorld w(Config());
    for (const ItemId& id : c.made) w.items->AddToDiscovery(id);
    for (const ItemId& id : c.claimed) w.items->AddRewardClaim(id.categoryId, id.tier);
    EXPECT_EQ(w.SavedDiscoveries(), c.stored);
    EXPECT_EQ(Text(w.items->UnClaimedItem()), c.unclaimed);
    EXPECT_EQ(w.saves, c.saves);
    for (const ItemId& id : c.made) {
        EXPECT_TRUE(w.items->IsItemDiscovered(id));
        EXPECT_TRUE(w.items->IsCategoryDiscovered(id.categoryId));
        EXPECT_EQ(w.items->IsItemRewardClaimed(id), w.items->IsDiscoveredItemClaim(id)) << "the invariant";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Discovery, ItemRecords,
    testing::Values(
        RecordCase{"FirstMake", {{10, 1}}, {}, R"({"10":{"1":false}})", R"({"10":[1]})", 1},
        RecordCase{"RepeatedMakeDoesNotSave", {{10, 3}, {10, 3}}, {}, R"({"10":{"3":false}})", R"({"10":[3]})", 1},
        RecordCase{"ExcludedCategoryIsClaimed", {{30, 2}}, {}, R"({"30":{"2":true}})", "{}", 2},
        RecordCase{"TiersInRecordingOrder", {{10, 4}, {10, 2}, {20, 1}}, {}, R"({"10":{"4":false,"2":false},"20":{"1":false}})",
                   R"({"10":[4,2],"20":[1]})", 3},
        RecordCase{"ClaimKeepsTheRestPending", {{10, 1}, {10, 2}}, {{10, 1}}, R"({"10":{"1":true,"2":false}})",
                   R"({"10":[2]})", 3},
        RecordCase{"LastClaimDropsTheCategory", {{10, 1}, {20, 1}}, {{10, 1}}, R"({"10":{"1":true},"20":{"1":false}})",
                   R"({"20":[1]})", 3},
        RecordCase{"ClaimTwiceKeepsItClaimed", {{10, 1}}, {{10, 1}, {10, 1}}, R"({"10":{"1":true}})", "{}", 3}),
    support::CaseName{});

TEST(ItemDiscovery, LastDiscoveredTierIsTheOneRecordedLast) {
    CollectionWorld w(Config());
    int tier = -1;
    EXPECT_FALSE(w.items->TryToGetLastDiscoveredItemTier(10, tier));
    EXPECT_EQ(tier, 0);
    w.items->AddToDiscovery({10, 4});
    w.items->AddToDiscovery({10, 2});
    ASSERT_TRUE(w.items->TryToGetLastDiscoveredItemTier(10, tier));
    EXPECT_EQ(tier, 2);
    EXPECT_FALSE(w.items->IsItemDiscovered({10, 3}));
    EXPECT_TRUE(w.items->IsDiscoveredItemClaim({10, 3})) << "an item not discovered reads as claimed";
}

// A new player gets the default items; those of an excluded category are claimed and raise no badge.
// After a restart the unclaimed list is rebuilt from the saved flags, in saved order, and the defaults
// are not added again.
TEST(ItemDiscovery, DefaultsAndRestartRebuildTheUnclaimedList) {
    auto kv = std::make_shared<platform::MemoryKeyValueStore>();
    {
        CollectionWorld w(Config(R"([{"categoryId": 30, "tier": 1}, {"categoryId": 20, "tier": 2}])"), kv);
        EXPECT_EQ(w.SavedDiscoveries(), R"({"30":{"1":true},"20":{"2":false}})");
        w.items->AddToDiscovery({10, 5});
        w.items->AddToDiscovery({10, 1});
        w.items->AddToDiscovery({20, 3});
        w.items->AddRewardClaim(20, 2);
        w.SavedDiscoveries();
    }
    CollectionWorld restarted(Config(R"([{"categoryId": 40, "tier": 1}])"), kv);
    EXPECT_EQ(Text(restarted.items->UnClaimedItem()), R"({"20":[3],"10":[5,1]})");
    EXPECT_FALSE(restarted.items->IsItemDiscovered({40, 1})) << "defaults are only for a new player";
    EXPECT_EQ(restarted.saves, 0);
}

// Listeners hear every change in registration order, once each however often they register, and not
// after they are removed.
TEST(ItemDiscovery, UnclaimedListenersAreCalledOnceEachInOrder) {
    CollectionWorld w(Config());
    std::vector<std::string> calls;
    w.items->RegisterOnUnClaimedItemValueChange(nullptr, "a", [&] { calls.push_back("a"); });
    w.items->RegisterOnUnClaimedItemValueChange(nullptr, "b", [&] { calls.push_back("b"); });
    w.items->RegisterOnUnClaimedItemValueChange(nullptr, "a", [&] { calls.push_back("a again"); });
    w.items->AddToDiscovery({10, 1});
    w.items->AddToDiscovery({10, 1});
    w.items->RemoveOnUnClaimedItemValueChange(nullptr, "b");
    w.items->AddRewardClaim(10, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
}

}  // namespace

// The start layout comes to the board as a saved board: every item on it (loose items, sources, chests,
// boosters, the material crate) is in the collection from the first start, with its reward waiting unless
// its category pays none; an item still boxed is not seen yet, and the hero's chest is left to the hero
// collection (its hero is met when a chest is made).
TEST(ItemDiscovery, TheItemsOfTheStartLayoutAreInTheCollection) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    const auto& items = *town::discovery::DiscoveryManager::Instance();
    for (const ItemId id : {ItemId{16, 1}, ItemId{17, 1}, ItemId{18, 1}, ItemId{21, 1}, ItemId{52, 1}, ItemId{54, 1},
                            ItemId{55, 1}, ItemId{141, 1}, ItemId{142, 1}}) {
        EXPECT_TRUE(items.IsItemDiscovered(id)) << id.categoryId << "_" << id.tier;
        EXPECT_FALSE(items.IsItemRewardClaimed(id)) << id.categoryId << "_" << id.tier;
    }
    int loaded = 0;
    for (const board::Cell* cell : board::BoardManager::Instance()->cells) {
        const board::BaseItem* item = cell->baseItem();
        if (!item || item->itemType() == board::ItemType::BoxItem) continue;
        if (item->itemType() == board::ItemType::HeroChestItem) {
            EXPECT_FALSE(items.IsItemDiscovered(item->itemId()));
            continue;
        }
        ++loaded;
        EXPECT_TRUE(items.IsItemDiscovered(item->itemId())) << item->itemId().categoryId << "_" << item->itemId().tier;
    }
    EXPECT_GE(loaded, 20);
    // The Supply Trunk's category pays no collection reward: it is in the collection, claimed.
    EXPECT_TRUE(items.IsItemDiscovered({106, 1}));
    EXPECT_TRUE(items.IsDiscoveredItemClaim({106, 1}));
    // Boxes on the cells locked until level 4 hide a Baguette, an Axe and a Fish.
    for (const ItemId id : {ItemId{16, 4}, ItemId{19, 4}, ItemId{18, 3}})
        EXPECT_FALSE(items.IsItemDiscovered(id)) << id.categoryId << "_" << id.tier;
}
