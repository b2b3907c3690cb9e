// Reward chests: what each kind of chest rolls, and how opened chests reach the player.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/ContentReader.hpp"
#include "economy/EconomyRandom.hpp"
#include "economy/EconomyTestWorld.hpp"
#include "economy/RewardKinds.hpp"
#include "economy/chests/ChestManager.hpp"
#include "support/CaseNames.hpp"
#include "town/discovery/DiscoveryManager.hpp"

using namespace dunmere;
using namespace dunmere::economy::chests;

namespace {

// Wraps the given chest text in one category of a catalogue and parses it as content. The text
// goes between the brackets of a JSON array, so it has to be one chest object or several parted by
// commas. The outer categoryId 23 is not what a chest is looked up by: the tests here find theirs
// by the chestId written inside the object.
ChestCatalogue Catalogue(const std::string& chests) {
    const auto reader = data::ContentReader::Parse(R"({"categories": [{"categoryId": 23, "chests": [)" + chests + "]}]}",
                                                   "chests");
    return ChestCatalogue::Parse(reader.Root());
}

// One currency reward cut down to the two values the checks compare.
struct Rolled {
    int currencyId;
    int amount;
    // Compares both fields, so a check can match a whole reward in one EXPECT_EQ.
    bool operator==(const Rolled&) const = default;
};

// Picks the currency rewards out of a roll and keeps their order, so an index here follows the
// order of the content's rows. Rewards of other kinds are dropped by the failed cast. A result as
// long as the input therefore shows that the roll held currencies only.
std::vector<Rolled> Currencies(const economy::RewardList& rewards) {
    std::vector<Rolled> out;
    for (const auto& r : rewards)
        if (const auto* c = dynamic_cast<const economy::CurrencyRewardData*>(r.get())) out.push_back({c->currencyId, c->quantity});
    return out;
}

// One kind of chest with the rule its rolls must keep. The content has to carry id 110 tier 1,
// because the test looks up exactly that chest.
struct ChestCase {
    const char* name;
    const char* chest;  // the chest's content, id 110 tier 1
    // Every roll must satisfy it.
    std::function<void(const economy::RewardList&)> check;
};

class RewardChestContents : public ::testing::TestWithParam<ChestCase> {};

TEST_P(RewardChestContents, EveryRollKeepsTheChestsRules) {
    const ChestCase& c = GetParam();
    support::EconomyTestWorld w;
    // The player has made the first tool, not the first purse.
    frame::DataManager::PlayerData().discoveries.Change([](auto& discoveries) { discoveries[19][1] = true; });
    // Added after the discovery of category 19 tier 1 is stored, so that entry is already there
    // whenever the manager reads the player's data.
    w.AddManager<town::discovery::DiscoveryManager>("DiscoveryManager", frame::LoadingType::Auto);
    const ChestCatalogue catalogue = Catalogue(c.chest);
    const ChestDataPtr chest = catalogue.Find({110, 1});
    ASSERT_TRUE(chest);
    // A fixed seed gives the same run of rolls each time, so a failing roll can be repeated.
    economy::SeedEconomyRandom(7);
    // The amounts are random, so one roll would show little about the bounds. An ASSERT inside a
    // check leaves only that check, and the loop goes on with the next roll.
    for (int roll = 0; roll < 200; ++roll) c.check(chest->GetRewards());
}

INSTANTIATE_TEST_SUITE_P(
    Economy, RewardChestContents,
    ::testing::Values(
        // 1000 split: coins 100..199, then gems (1000 - coins) / 13 (12.5 rounded up).
        ChestCase{"FormulaSplitsTheTotal",
                  R"({"kind": "CurrencyFormulaChestReward", "chestId": {"chestId": 110, "tier": 1}, "totalValue": 1000,
                      "firstCurrencyReward": {"currencyId": 4, "min": 100, "max": 200, "multiplier": 1.0},
                      "secondCurrencyReward": {"currencyId": 5, "multiplier": 12.5}})",
                  [](const economy::RewardList& r) {
                      const auto got = Currencies(r);
                      ASSERT_EQ(got.size(), 2u);
                      EXPECT_EQ(got[0].currencyId, 4);
                      EXPECT_GE(got[0].amount, 100);
                      EXPECT_LE(got[0].amount, 199);
                      // Integer division drops the remainder: with 150 coins, 850 / 13 gives 65
                      // gems.
                      EXPECT_EQ(got[1], (Rolled{5, (1000 - got[0].amount) / 13}));
                  }},
        // A divisor below 1 divides by 1; a first amount above the total leaves 0, never less.
        ChestCase{"FormulaDivisorAtLeastOneAndAmountsAtLeastZero",
                  R"({"kind": "CurrencyFormulaChestReward", "chestId": {"chestId": 110, "tier": 1}, "totalValue": 50,
                      "firstCurrencyReward": {"currencyId": 4, "min": 40, "max": 80, "multiplier": 1.0},
                      "secondCurrencyReward": {"currencyId": 5, "multiplier": 0}})",
                  [](const economy::RewardList& r) {
                      const auto got = Currencies(r);
                      ASSERT_EQ(got.size(), 2u);
                      // The multiplier 0 becomes a divisor of 1, so the second amount is simply
                      // what is left. A first amount of 40 leaves 10, while 79 would leave -29 and
                      // gives 0.
                      EXPECT_EQ(got[1].amount, std::max(0, 50 - got[0].amount));
                  }},
        ChestCase{"FormulaWithANegativeMultiplierGivesNothingNegative",
                  R"({"kind": "CurrencyFormulaChestReward", "chestId": {"chestId": 110, "tier": 1}, "totalValue": 30,
                      "firstCurrencyReward": {"currencyId": 4, "min": 5, "max": 9, "multiplier": -2.0},
                      "secondCurrencyReward": {"currencyId": 5, "multiplier": -3}})",
                  [](const economy::RewardList& r) {
                      const auto got = Currencies(r);
                      ASSERT_EQ(got.size(), 2u);
                      // 5 to 8 times -2 would be -10 to -16, which is raised to 0.
                      EXPECT_EQ(got[0].amount, 0);
                      // Nothing was taken by the first currency, so the whole 30 is left, and the
                      // multiplier -3 also divides by 1.
                      EXPECT_EQ(got[1].amount, 30);
                  }},
        ChestCase{"RangesGiveOneCurrencyPerRowInOrder",
                  R"({"kind": "HeroCurrencyRangeChestReward", "chestId": {"chestId": 110, "tier": 1},
                      "currencyRewardRanges": [{"currencyId": 5, "min": 3, "max": 6}, {"currencyId": 3, "min": 8, "max": 8}]})",
                  [](const economy::RewardList& r) {
                      const auto got = Currencies(r);
                      ASSERT_EQ(got.size(), 2u);
                      EXPECT_EQ(got[0].currencyId, 5);
                      // The upper bound is exclusive: 3 to 6 gives 3, 4 or 5.
                      EXPECT_TRUE(got[0].amount >= 3 && got[0].amount <= 5) << got[0].amount;
                      EXPECT_EQ(got[1], (Rolled{3, 8}));  // equal bounds give the bound
                  }},
        // Of the listed items only a discovered one is ever added, and at most one.
        ChestCase{"MultiRangeAddsOnlyADiscoveredItem",
                  R"({"kind": "MultiCurrencyRangeChestReward", "chestId": {"chestId": 110, "tier": 1},
                      "rangeBasedReward": [{"currencyId": 4, "min": 60, "max": 121}],
                      "baseRewards": [{"type": "ItemRewardData", "itemID": {"categoryId": 23, "tier": 1}, "quantity": 1},
                                      {"type": "ItemRewardData", "itemID": {"categoryId": 19, "tier": 1}, "quantity": 1}]})",
                  [](const economy::RewardList& r) {
                      // The single currency row is always paid. A roll without an item is valid
                      // too, so the size may be 1 or 2.
                      ASSERT_GE(r.size(), 1u);
                      ASSERT_LE(r.size(), 2u);
                      if (r.size() == 2) {
                          // The item comes after the currency, hence index 1.
                          const auto* item = dynamic_cast<const economy::ItemRewardData*>(r[1].get());
                          ASSERT_TRUE(item);
                          // Category 23 tier 1 is listed as well but was not discovered in the
                          // set-up, so only category 19 may appear.
                          EXPECT_EQ(item->itemID, (board::ItemId{19, 1}));
                      }
                  }},
        ChestCase{"MultiRangeWithOnlyUndiscoveredItemsGivesCurrenciesOnly",
                  R"({"kind": "MultiCurrencyRangeChestReward", "chestId": {"chestId": 110, "tier": 1},
                      "rangeBasedReward": [{"currencyId": 4, "min": 60, "max": 121}, {"currencyId": 5, "min": 1, "max": 3}],
                      "baseRewards": [{"type": "ItemRewardData", "itemID": {"categoryId": 23, "tier": 1}, "quantity": 1}]})",
                  [](const economy::RewardList& r) { EXPECT_EQ(Currencies(r).size(), r.size()); }}),
    support::CaseName{});

// A chest reward of quantity 2 rolls twice, credits both rolls and queues two claim popups; an unknown
// chest gives nothing and queues nothing.
TEST(RewardChests, EachOpeningIsCreditedAndQueued) {
    support::EconomyTestWorld w;
    // The reward data below holds only a chest id, so the game-wide catalogue must know chest 110
    // before a reward is given.
    ChestCatalogue::SetGame(Catalogue(R"({"kind": "HeroCurrencyRangeChestReward", "chestId": {"chestId": 110, "tier": 1},
        "chestSprite": "emoji:🧰", "currencyRewardRanges": [{"currencyId": 4, "min": 10, "max": 20}]})"));
    auto& chests = w.AddManager<ChestManager>("ChestManager", frame::LoadingType::Auto);
    economy::CurrencyChestRewardData(2, {110, 1}).GiveReward();
    economy::CurrencyChestRewardData(1, {999, 1}).GiveReward();
    ASSERT_EQ(chests.pendingChestsClaim.size(), 2u);
    // Each roll gives 10 to 19 coins, so the expected balance is summed from the queued rewards:
    // rolls of 12 and 17 make 129 from the starting 100.
    int credited = 0;
    for (const auto& opened : chests.pendingChestsClaim) {
        EXPECT_EQ(opened.chestSprite, "emoji:🧰");
        ASSERT_EQ(opened.rewards.size(), 1u);
        credited += opened.rewards[0]->Quantity();
    }
    // Checked before any claim is played, which shows that the coins are paid on giving the reward
    // and not on claiming it.
    EXPECT_EQ(w.Coins(), 100 + credited);
    // With no popup in the scene the queue is still worked off, oldest first.
    chests.PlayChestClaimAnimation();
    // One call takes one chest off the queue, so of two one remains.
    EXPECT_EQ(chests.pendingChestsClaim.size(), 1u);
    // The catalogue is shared by the whole process, so the game's own one is put back for the
    // tests that run later.
    ChestCatalogue::SetGame(ChestCatalogue::Load(ChestCatalogue::FILE_NAME));
}

}  // namespace
