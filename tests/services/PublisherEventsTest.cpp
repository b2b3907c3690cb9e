// The publisher's scheme: a collected reward bundle as one "collect" event with the rewards by name, the
// currency totals and the player's balances, closed by the same balances as one object.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/RewardKinds.hpp"
#include "platform/JsonParse.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/AnalyticsWorld.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include "town/UpgradeSteps.hpp"

namespace dunmere {
namespace {

using platform::Json;

// Coins (currency 4) come twice, 50 and 20, so that a map where the last value wins can be told
// from a sum. Gems are currency 5 and XP is currency 2.
economy::RewardList Rewards() {
    return {std::make_shared<economy::CurrencyRewardData>(4, 50), std::make_shared<economy::CurrencyRewardData>(5, 3),
            std::make_shared<economy::CurrencyRewardData>(2, 15), std::make_shared<economy::CurrencyRewardData>(4, 20)};
}

TEST(PublisherEvents, ALevelUpCollectCarriesTheRewardsTheirTotalsAndTheBalances) {
    support::AnalyticsWorld w;
    auto* publisher = services::AnalyticsManager::PruxaEngineAnalytics();
    ASSERT_NE(publisher, nullptr);
    publisher->RecordLevelUpCollectEvent(Rewards(), 4);
    const auto lines = w.Events(services::PUBLISHER_EVENTS, "collect");
    ASSERT_EQ(lines.size(), 1u);
    // A reference into lines, which therefore has to stay alive as long as p is used.
    const Json& p = lines[0].at("parameters");
    std::vector<std::string> keys;
    // Iteration follows the order in which the keys were written, so this list checks the order of
    // the parameters as well as their presence.
    for (const auto& [key, value] : p.items()) keys.push_back(key);
    const std::vector<std::string> balances = {"balance_hc",  "balance_soft_A", "balance_soft_B", "main_level",
                                               "level_xp",    "level_xp_cap",   "gameplay_id",    "balance_soft_C",
                                               "balance_soft_D", "balance_soft_E", "balance_soft_F"};
    // The gem total stands before the coin total although the coins come first in the reward list.
    // XP is listed among the offer's items but has no total of its own.
    std::vector<std::string> expected = {"triggered_by", "source", "ui_name", "offer_items", "offer_type", "hc", "soft_A"};
    expected.insert(expected.end(), balances.begin(), balances.end());
    expected.push_back("balance");
    EXPECT_EQ(keys, expected);

    EXPECT_EQ(p["triggered_by"], "meta");
    EXPECT_EQ(p["source"], "level_up");
    EXPECT_EQ(p["ui_name"], "levelup_view");
    EXPECT_EQ(p["offer_type"], "bundle");
    // A later reward of the same name replaces the earlier value; the totals add every reward up.
    EXPECT_EQ(p["offer_items"], Json::parse(R"({"Coins": 20, "Gems": 3, "XP": 15})"));
    EXPECT_EQ(p["hc"], 3);
    // Both coin rewards count: 50 + 20 = 70, while the offer's items show only the later 20.
    EXPECT_EQ(p["soft_A"], 70);
    // The balances are what the player holds, read from the world, and not the amounts in the
    // bundle.
    EXPECT_EQ(p["balance_hc"], w.Gems());
    EXPECT_EQ(p["balance_soft_A"], w.Coins());
    EXPECT_EQ(p["balance_soft_B"], w.Energy());
    EXPECT_EQ(p["main_level"], 1);
    EXPECT_EQ(p["level_xp_cap"], 10);
    // The closing object must repeat each flat balance key with the same value; the key is printed
    // to show which one differs.
    for (const auto& key : balances) EXPECT_EQ(p["balance"][key], p[key]) << key;
}

// The task features' collects: a daily task's one reward followed by its weekly points, a weekly milestone's
// reward alone, each under its own source and view name.
TEST(PublisherEvents, DailyAndWeeklyTaskRewardsAreCollects) {
    support::AnalyticsWorld w;
    auto* publisher = services::AnalyticsManager::PruxaEngineAnalytics();
    ASSERT_NE(publisher, nullptr);
    // The 10 is the number of weekly points; it ends up inside the offer's items, not among the
    // currency totals.
    publisher->RecordDailyChallengeRewardCollectEvent(std::make_shared<economy::CurrencyRewardData>(4, 50), 10);
    publisher->RecordWeeklyChallengeRewardCollectEvent(std::make_shared<economy::CurrencyRewardData>(5, 7));
    // Both calls write the same event name, so they are told apart by position: the daily one was
    // recorded first.
    const auto lines = w.Events(services::PUBLISHER_EVENTS, "collect");
    ASSERT_EQ(lines.size(), 2u);
    const Json& daily = lines[0].at("parameters");
    std::vector<std::string> keys;
    for (const auto& [key, value] : daily.items()) keys.push_back(key);
    // Guards the slice below, which would run past the end of a shorter list.
    ASSERT_GE(keys.size(), 6u);
    // Only the event's own keys are compared here; the balances come after them. The offer type
    // precedes the items, the reverse of the level-up event, and there is no gem total because no
    // gems were given.
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 6),
              (std::vector<std::string>{"triggered_by", "source", "ui_name", "offer_type", "offer_items", "soft_A"}));
    EXPECT_EQ(daily["triggered_by"], "gameplay");
    EXPECT_EQ(daily["source"], "daily_chellenge_task");
    EXPECT_EQ(daily["ui_name"], "daily_task_complete");
    // Comparing the dumped text also fixes the order: the reward first, then the points.
    EXPECT_EQ(daily["offer_items"].dump(), R"({"Coins":50,"weekly_points":10})");
    const Json& weekly = lines[1].at("parameters");
    EXPECT_EQ(weekly["source"], "weekly_chellenge_task");
    EXPECT_EQ(weekly["ui_name"], "weekly_task_complete");
    EXPECT_EQ(weekly["offer_items"], Json::parse(R"({"Gems": 7})"));
    // A single gem reward of 7 gives a gem total of 7.
    EXPECT_EQ(weekly["hc"], 7);
    EXPECT_EQ(weekly["balance_hc"], w.Gems());
}

// The balance block the world's player closes every event with: its own keys, then the same as one object.
Json BalanceBlock(const support::AnalyticsWorld& w) {
    Json balance = Json::object();
    // Gems, coins and energy are read from the world when the block is built. The level, XP,
    // gameplay id and material values below are constants of a fresh player, so a test that
    // changes those cannot use this block as it is.
    balance["balance_hc"] = w.Gems();
    balance["balance_soft_A"] = w.Coins();
    balance["balance_soft_B"] = w.Energy();
    balance["main_level"] = 1;
    balance["level_xp"] = 0;
    balance["level_xp_cap"] = 10;
    balance["gameplay_id"] = 0;
    for (const char* material : {"balance_soft_C", "balance_soft_D", "balance_soft_E", "balance_soft_F"}) balance[material] = 0;
    Json block = balance;
    // The nested object is a copy taken before this key is added, so it holds the flat keys and
    // not itself.
    block["balance"] = balance;
    return block;
}

// An event's own keys (in order) followed by the balance block.
Json Golden(const char* own, const support::AnalyticsWorld& w) {
    // Text that does not parse gives a null value, which the loop below turns into an object
    // holding only the balance block. A mistake in a row's text thus shows up as a failed
    // comparison.
    Json map = platform::ParseJson(own).value_or(Json());
    const Json block = BalanceBlock(w);
    // New keys are appended, so the event's own keys keep their place in front of the balances.
    for (const auto& [key, value] : block.items()) map[key] = value;
    return map;
}

// The quantity comes first: Material(4, 201) is four pieces of material 201.
std::shared_ptr<town::BaseMetaUpgradeCost> Material(int quantity, int materialId) {
    return std::make_shared<town::MetaUpgradeMaterialCost>(quantity, materialId);
}

// Whole parameter maps, order included, of events whose callers are the offers, the energy popup and the
// town's tasks.
TEST(PublisherEvents, GoldenParameterMaps) {
    support::AnalyticsWorld w;
    auto* publisher = services::AnalyticsManager::PruxaEngineAnalytics();
    ASSERT_NE(publisher, nullptr);
    // The first string is expected as the ui_name, the second as both the offer_name and the
    // store_SKU. The three rewards give the totals hc 150, soft_A 1000 and soft_B 100.
    const services::PublisherStoreOffer starter{"starter_bundle", "com.dunmere.offer.starter",
                                                {std::make_shared<economy::CurrencyRewardData>(5, 150),
                                                 std::make_shared<economy::CurrencyRewardData>(4, 1000),
                                                 std::make_shared<economy::CurrencyRewardData>(3, 100)}};
    // Expected result: the price is 300 and the 900 is ignored; material 201 is listed with 4 and
    // then 6, giving soft_C 6 in first place; 203 gives soft_E 2; 250 leaves no key.
    const std::vector<town::CostPtr> stepCosts{std::make_shared<town::MetaUpgradeCoinCost>(300), Material(4, 201), Material(2, 203),
                                               std::make_shared<town::MetaUpgradeCoinCost>(900), Material(6, 201), Material(1, 250)};
    // These appear only as the step's offer items; the expected map has no soft_A total for the 50
    // coins.
    const economy::RewardList stepRewards{std::make_shared<economy::CurrencyRewardData>(2, 15),
                                          std::make_shared<economy::CurrencyRewardData>(4, 50)};
    struct Row {
        const char* what;
        // Held as a function so that the event is recorded inside the loop, after the sink has
        // been cleared, and not while the table is built.
        std::function<void()> record;
        const char* event;
        // The event's own parameters in their exact order, without the balance block, which Golden
        // adds.
        const char* own;
    };
    // The labels are passed in untidy on purpose of the check: "Scheduled Offer" becomes
    // scheduled_offer, " generic_offer" loses its leading space, and the double space in "Out of
    // Energy" becomes one underscore. A time of 3600 and a cap of 2 give time_left and
    // claim_limit, while -1 leaves out either key. Energy at a price of 0 is paid with "free", at
    // 20 with "HC".
    const Row rows[] = {
        {"a timed offer bought", [&] { publisher->RecordOfferPurchaseEvent("Scheduled Offer", " generic_offer", starter, 3600, 2); },
         "purchase",
         R"({"triggered_by": "scheduled_offer", "source": "generic_offer", "offer_type": "bundle", "ui_name": "starter_bundle",
             "offer_name": "com.dunmere.offer.starter", "offer_items": {"Gems": 150, "Coins": 1000, "Energy": 100},
             "store_SKU": "com.dunmere.offer.starter", "payment_currency": "real_money", "item_type": "pack", "time_left": 3600,
             "claim_limit": 2, "claim_number": 1, "hc": 150, "soft_A": 1000, "soft_B": 100})"},
        {"an offer with no timer and no cap", [&] { publisher->RecordOfferPromotionViewedEvent("scheduled_offer", "generic_offer", starter, -1, -1); },
         "promotion_viewed",
         R"({"triggered_by": "scheduled_offer", "source": "generic_offer", "offer_type": "bundle", "ui_name": "starter_bundle",
             "offer_name": "com.dunmere.offer.starter", "offer_items": {"Gems": 150, "Coins": 1000, "Energy": 100},
             "store_SKU": "com.dunmere.offer.starter", "payment_currency": "real_money", "item_type": "pack",
             "claim_number": 1, "hc": 150, "soft_A": 1000, "soft_B": 100})"},
        {"energy for 0 gems", [&] { publisher->RecordEnergyByGemsPurchaseEvent("tutorial", "energy_purchase_view", 0, 100); },
         "purchase",
         R"({"triggered_by": "tutorial", "source": "energy_purchase_view", "offer_type": "single", "price_game_currency": 0,
             "item_type": "soft_B", "soft_B": 100, "payment_currency": "free"})"},
        {"energy for gems", [&] { publisher->RecordEnergyByGemsPromotionViewedEvent("Out of  Energy", "energy_purchase_view", 20, 100); },
         "promotion_viewed",
         R"({"triggered_by": "out_of_energy", "source": "energy_purchase_view", "offer_type": "single", "price_game_currency": 20,
             "item_type": "soft_B", "soft_B": 100, "payment_currency": "HC"})"},
        // The first coin cost is the price; a material listed twice keeps its place and its later quantity;
        // a material outside the scheme's four adds nothing.
        {"a town step with materials", [&] { publisher->RecordMetaTaskPurchaseEvent("meta", "task_Icon", stepCosts, stepRewards); },
         "purchase",
         R"({"triggered_by": "meta", "source": "task_icon", "ui_name": "task", "payment_currency": "soft_A", "price_game_currency": 300,
             "offer_items": {"XP": 15, "Coins": 50}, "soft_C": 6, "soft_E": 2})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Several rows write the same event name, so without clearing, the count of one below
        // would include the lines of earlier rows.
        w.sink->Clear();
        row.record();
        const auto lines = w.Events(services::PUBLISHER_EVENTS, row.event);
        ASSERT_EQ(lines.size(), 1u);
        // Text is compared instead of values, so a key in the wrong place fails just like a wrong
        // value.
        EXPECT_EQ(lines[0].at("parameters").dump(), Golden(row.own, w).dump());
    }
}

TEST(PublisherEvents, RewardNamesByKind) {
    struct Row {
        economy::RewardPtr reward;
        const char* name;
    };
    // Currency 3 has a name; currency 1 and the material reward give an empty string, not an
    // error. The names Coins, Gems and XP are covered by the offer items in the tests above.
    const Row rows[] = {{std::make_shared<economy::CurrencyRewardData>(3, 1), "Energy"},
                        {std::make_shared<economy::CurrencyRewardData>(1, 1), ""},
                        {std::make_shared<economy::MaterialRewardData>(201, 2), ""}};
    // The function takes the reward itself, so the pointer is dereferenced and must not be null in
    // any row.
    for (const Row& row : rows) EXPECT_EQ(services::PruxaEngineAnalytics::GetRewardName(*row.reward), row.name);
}

}  // namespace
}  // namespace dunmere
