// The publisher's scheme: a collected reward bundle as one "collect" event with the rewards by name, the
// currency totals and the player's balances, closed by the same balances as one object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/RewardKinds.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/AnalyticsWorld.hpp"
#include "services/PruxaEngineAnalytics.hpp"

namespace dunmere {
namespace {

using platform::Json;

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
    const Json& p = lines[0].at("parameters");
    std::vector<std::string> keys;
    for (const auto& [key, value] : p.items()) keys.push_back(key);
    const std::vector<std::string> balances = {"balance_hc",  "balance_soft_A", "balance_soft_B", "main_level",
                                               "level_xp",    "level_xp_cap",   "gameplay_id",    "balance_soft_C",
                                               "balance_soft_D", "balance_soft_E", "balance_soft_F"};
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
    EXPECT_EQ(p["soft_A"], 70);
    EXPECT_EQ(p["balance_hc"], w.Gems());
    EXPECT_EQ(p["balance_soft_A"], w.Coins());
    EXPECT_EQ(p["balance_soft_B"], w.Energy());
    EXPECT_EQ(p["main_level"], 1);
    EXPECT_EQ(p["level_xp_cap"], 10);
    for (const auto& key : balances) EXPECT_EQ(p["balance"][key], p[key]) << key;
}

// The task features' collects: a daily task's one reward followed by its weekly points, a weekly milestone's
// reward alone, each under its own source and view name.
TEST(PublisherEvents, DailyAndWeeklyTaskRewardsAreCollects) {
    support::AnalyticsWorld w;
    auto* publisher = services::AnalyticsManager::PruxaEngineAnalytics();
    ASSERT_NE(publisher, nullptr);
    publisher->RecordDailyChallengeRewardCollectEvent(std::make_shared<economy::CurrencyRewardData>(4, 50), 10);
    publisher->RecordWeeklyChallengeRewardCollectEvent(std::make_shared<economy::CurrencyRewardData>(5, 7));
    const auto lines = w.Events(services::PUBLISHER_EVENTS, "collect");
    ASSERT_EQ(lines.size(), 2u);
    const Json& daily = lines[0].at("parameters");
    std::vector<std::string> keys;
    for (const auto& [key, value] : daily.items()) keys.push_back(key);
    ASSERT_GE(keys.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 6),
              (std::vector<std::string>{"triggered_by", "source", "ui_name", "offer_type", "offer_items", "soft_A"}));
    EXPECT_EQ(daily["triggered_by"], "gameplay");
    EXPECT_EQ(daily["source"], "daily_chellenge_task");
    EXPECT_EQ(daily["ui_name"], "daily_task_complete");
    EXPECT_EQ(daily["offer_items"].dump(), R"({"Coins":50,"weekly_points":10})");
    const Json& weekly = lines[1].at("parameters");
    EXPECT_EQ(weekly["source"], "weekly_chellenge_task");
    EXPECT_EQ(weekly["ui_name"], "weekly_task_complete");
    EXPECT_EQ(weekly["offer_items"], Json::parse(R"({"Gems": 7})"));
    EXPECT_EQ(weekly["hc"], 7);
    EXPECT_EQ(weekly["balance_hc"], w.Gems());
}

TEST(PublisherEvents, RewardNamesByKind) {
    struct Row {
        economy::RewardPtr reward;
        const char* name;
    };
    const Row rows[] = {{std::make_shared<economy::CurrencyRewardData>(3, 1), "Energy"},
                        {std::make_shared<economy::CurrencyRewardData>(1, 1), ""},
                        {std::make_shared<economy::MaterialRewardData>(201, 2), ""}};
    for (const Row& row : rows) EXPECT_EQ(services::PruxaEngineAnalytics::GetRewardName(*row.reward), row.name);
}

}  // namespace
}  // namespace dunmere
